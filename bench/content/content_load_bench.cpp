// Loading the shipped content: the category tree, the info cards and every question list,
// as the game does when all three sets have been opened. The content is read from the
// repository's assets folder, so the figure follows the real pack.
#include <benchmark/benchmark.h>

#include "engine/assets/asset_store.h"
#include "src/content/content_library.h"

namespace {

void BM_LoadAllShippedContent(benchmark::State& state) {
  engine::AssetStore store(VELMORA_ASSETS_DIR);
  std::size_t questions = 0;
  for (auto _ : state) {
    velmora::ContentLibrary library;
    library.SetAssets(&store);
    library.LoadGameData();
    library.LoadInfoCards();
    library.LoadTriviaQuestions();
    library.LoadGuessingQuestions();
    questions = library.questions.size();
    benchmark::DoNotOptimize(questions);
  }
  state.counters["questions"] = static_cast<double>(questions);
}
BENCHMARK(BM_LoadAllShippedContent)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
