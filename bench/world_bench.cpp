#include <benchmark/benchmark.h>

#include "heavy_battle.h"

namespace tarnvik {
namespace {

void HeavyBattle(benchmark::State& state) {
  THeavyBattle battle;
  const auto count = [&state](const char* name, auto amount) {
    state.counters[name].flags = benchmark::Counter::kAvgIterations;
    state.counters[name].value += static_cast<double>(amount);
  };
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    battle.TopUp();
    battle.Sounds.Played.clear();
    count("enemies", battle.State.EnemiesOnField);
    count("fires", battle.Sprites<TFireSprite>().size());
    count("mines", battle.Sprites<TMineSprite>().size());
    count("sprites", battle.World.Engine.Count());
    state.ResumeTiming();

    battle.PlayStep();
    battle.DrawFrame();
  }
}
// Always the same five minutes of game time.
BENCHMARK(HeavyBattle)->Iterations(15000);

void SurfaceCopy(benchmark::State& state) {
  const TDirectDrawSurface source(FieldWidth * CellSize, FieldHeight * CellSize);
  TDirectDrawSurface target = source;
  for ([[maybe_unused]] auto iteration : state) {
    std::copy_n(source.Row(0), source.ClientRect().Area(), target.Row(0));
    benchmark::DoNotOptimize(target.Row(0));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(SurfaceCopy);

void RouteMapBuild(benchmark::State& state) {
  THeavyBattle battle;
  battle.TopUp();
  for ([[maybe_unused]] auto iteration : state) BuildRouteMap(battle.World, TRouteMode::Normal);
}
BENCHMARK(RouteMapBuild);

}  // namespace
}  // namespace tarnvik
