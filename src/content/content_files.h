// The JSON files that carry the content: one record type per question file, its list
// record, and the parsing of a resource's text into them. Conversion into the game's
// Question records happens here too, so every loader goes through one path.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "src/common/value.h"
#include "src/content/content_records.h"

namespace velmora {

// A content resource that is missing or cannot be read as its record. The message names
// the resource and, for bad JSON, the line and column.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Answer records, fields in file order.
struct TextABCDAnswer {
  StringListRef answers;
  int correctAnswer = 0;
  std::string moreInfo;
};
struct ImageABCDAnswer {
  StringListRef answers;  // picture names
  int correctAnswer = 0;
  std::string moreInfo;
};
struct TrueFalseAnswer {
  bool correctAnswer = false;
  std::string moreInfo;
};
struct GuessAnswer {
  std::string correctAnswer;
  std::string moreInfo;
};
struct PickEarliestAnswer {
  std::string event1;
  std::string event2;
  int correctAnswer = 0;
};
struct ArrangeEventsAnswer {
  std::string event1;
  std::string event2;
  std::string event3;
  std::string event4;
};

// What a question file record carries besides its answer.
enum class QuestionFields {
  None,              // chronology kinds: no id, no question text
  Question,          // id and "question"
  QuestionAndImage,  // id, "question" and "image"
};

template <class AnswerRecord, QuestionFields Fields>
struct QuestionFileRecord {
  using AnswerType = AnswerRecord;
  static constexpr QuestionFields kFields = Fields;

  std::string type;
  std::string category;
  int id = 0;
  std::string answerType;
  std::string uuid;
  std::string question;
  std::string image;
  AnswerRecord answer;
};

using TextABCDQuestion = QuestionFileRecord<TextABCDAnswer, QuestionFields::Question>;
using TextTrueFalseQuestion = QuestionFileRecord<TrueFalseAnswer, QuestionFields::Question>;
using TextGuessQuestion = QuestionFileRecord<GuessAnswer, QuestionFields::Question>;
using TextImageABCDQuestion = QuestionFileRecord<ImageABCDAnswer, QuestionFields::Question>;
using PickEarliestQuestion = QuestionFileRecord<PickEarliestAnswer, QuestionFields::None>;
using ArrangeEventsQuestion = QuestionFileRecord<ArrangeEventsAnswer, QuestionFields::None>;
using ImageGuessQuestion = QuestionFileRecord<GuessAnswer, QuestionFields::QuestionAndImage>;
using ImageTextABCDQuestion = QuestionFileRecord<TextABCDAnswer, QuestionFields::QuestionAndImage>;
using ImageTrueFalseQuestion = QuestionFileRecord<TrueFalseAnswer, QuestionFields::QuestionAndImage>;

template <class Record>
struct QuestionList {
  std::vector<Record> questions;
};

using TextABCDQuestionList = QuestionList<TextABCDQuestion>;
using TextTrueFalseQuestionList = QuestionList<TextTrueFalseQuestion>;
using TextGuessQuestionList = QuestionList<TextGuessQuestion>;
using TextImageABCDQuestionList = QuestionList<TextImageABCDQuestion>;
using PickEarliestQuestionList = QuestionList<PickEarliestQuestion>;
using ArrangeEventsQuestionList = QuestionList<ArrangeEventsQuestion>;
using ImageGuessQuestionList = QuestionList<ImageGuessQuestion>;
using ImageTextABCDQuestionList = QuestionList<ImageTextABCDQuestion>;
using ImageTrueFalseQuestionList = QuestionList<ImageTrueFalseQuestion>;

// Parses a tree resource ("categories" or "infoCards") as GameData. Throws ContentError.
GameData ParseGameData(std::string_view resourceName, std::string_view json);

// Parses a question resource as its list record. Throws ContentError.
template <class List>
List ParseQuestionList(std::string_view resourceName, std::string_view json);

// Turns a file record into the game's Question: common fields copied, "question" and
// "image" where the kind has them, the answer's values under their keys in field order.
template <class Record>
Question ToQuestion(Record&& record);

}  // namespace velmora
