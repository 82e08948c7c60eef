#include "src/content/content_records.h"

namespace velmora {

Value Question::GetCorrectAnswerObject() const {
  const Value& correct = answer.properties.Get(PropertyKey::CorrectAnswer);
  if (answerType == AnswerType::TextAbcd) {
    const StringList& answers = answer.properties.Get(PropertyKey::Answers).AsList();
    const int* index = correct.Get<int>();
    if (index && *index >= 0 && static_cast<std::size_t>(*index) < answers.size()) return Value(answers[*index]);
    return Value();  // an index outside the list names no answer
  }
  return correct;
}

}  // namespace velmora
