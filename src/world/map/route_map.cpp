#include "world/map/route_map.h"

#include <algorithm>
#include <vector>

#include "world/directions.h"
#include "world/tanks/tank_sprite.h"
#include "world/world.h"

namespace tarnvik {

namespace {

// What a cell holds until it has a cost. The floods enter only lanes and ordinary cells.
enum TMark : int { LaneMark = -1, OrdinaryMark = -2, BorderMark = -4, TankMark = -5, GapMark = -6 };

constexpr TRect FlagCells{20, 29, 22, 31};
constexpr TRect FlagBlock{19, 28, 23, 31};  // with the ring around it
constexpr int StandingSpeed = 100;

constexpr int WaterCost = 4096;
constexpr int IceCost = 8;

constexpr TPoint operator+(TPoint a, TPoint b) {
  return {a.X + b.X, a.Y + b.Y};
}

constexpr bool Holds(const TRect& cells, TPoint cell) {
  return RectInside(Bounds(cell.X, cell.Y, 1, 1), cells);
}

constexpr int WallCost(int chip) {
  if (IsWholeBrick(chip)) return 8;
  if (IsBrick(chip)) return 6;
  if (ChipGroup(chip) == ChipSteel) return 16;
  if (IsHardWall(chip)) return 4096;
  if (IsIndestructible(chip) || chip == ChipBorder) return RouteImpassable;
  return 3;
}

// A flood from the flag that is cheaper along the lanes: the central corridor and the bottom rows.
// Cells that a tank cannot use, under a standing tank or in a narrow gap, are priced afterwards.
class TRouteBuilder {
 public:
  TRouteBuilder(TWorld& world, TRouteMode mode) : FWorld(world), FMode(mode), FMap(world.RouteMap(mode)) {}

  void Build() {
    MarkCells();
    MarkLanes();
    MarkGaps();
    MarkStandingTanks();
    Flood(FLaneQueue, false);
    Flood(FOrdinaryQueue, true);
    ForEachCell([this](TPoint cell) {
      if (!IsFieldCell(cell.X, cell.Y)) Set(cell, RouteImpassable);
    });
    PriceTankCells();
    PriceGaps();
    ForEachCell([this](TPoint cell) {
      if (Get(cell) < 0) Set(cell, RouteImpassable);
    });
  }

 private:
  struct TEntry {
    TPoint Cell;
    int Value;
  };
  using TQueue = std::vector<TEntry>;

  template <class TVisit>
  static void ForEachCell(TVisit visit) {
    for (int y = 0; y < MapHeight; ++y) {
      for (int x = 0; x < MapWidth; ++x) visit(TPoint{x, y});
    }
  }

  int Get(TPoint cell) const { return FMap.Get(cell.X, cell.Y); }
  void Set(TPoint cell, int value) { FMap.Set(cell.X, cell.Y, value); }
  bool Blocked(TPoint cell) const { return FBlocked.Get(cell.X, cell.Y); }

  void QueueRouteCell(TQueue& queue, TPoint cell, int value) {
    Set(cell, value);
    queue.push_back({cell, value});
  }

  bool BarredByWater(TPoint cell) const {
    return FMode != TRouteMode::Amphibious && IsWater(FWorld.GroundMap.GetChip(cell.X, cell.Y));
  }

  int RouteStepCost(TPoint cell, bool offLane) const {
    const int wallCost = WallCost(FWorld.WallMap.GetChip(cell.X, cell.Y));
    if (wallCost == RouteImpassable) return wallCost;
    int groundCost = 0;
    if (BarredByWater(cell)) {
      groundCost = WaterCost;
    } else if (FMode != TRouteMode::AntiSkid && IsIce(FWorld.GroundMap.GetChip(cell.X, cell.Y))) {
      groundCost = IceCost;
    }
    return offLane ? wallCost + groundCost * 3 / 2 : wallCost * 2 / 3 + groundCost;
  }

  void MarkCells() {
    ForEachCell([this](TPoint cell) {
      const int wall = FWorld.WallMap.GetChip(cell.X, cell.Y);
      FBlocked.Set(cell.X, cell.Y, (wall >= ChipHardWall && wall <= ChipBorder) || BarredByWater(cell));
      if (!IsFieldCell(cell.X, cell.Y)) {
        Set(cell, BorderMark);
      } else if (Holds(FlagCells, cell)) {
        QueueRouteCell(FLaneQueue, cell, 0);
      } else {
        Set(cell, Holds(FlagBlock, cell) ? LaneMark : OrdinaryMark);
      }
    });
  }

  void MarkLane(TPoint cell, TDirection direction) {
    for (; IsFieldCell(cell.X, cell.Y) && !Blocked(cell); cell = cell + DirectionStep(direction)) {
      Set(cell, LaneMark);
    }
  }

  void MarkLanes() {
    for (int x = FlagBlock.Left; x < FlagBlock.Right; ++x) MarkLane({x, FlagBlock.Top - 1}, TDirection::Up);
    for (int y = FlagBlock.Top; y < FlagBlock.Bottom; ++y) {
      MarkLane({FlagBlock.Left - 1, y}, TDirection::Left);
      MarkLane({FlagBlock.Right, y}, TDirection::Right);
    }
  }

  // A gap has two obstacles, so looking from right round to down-left finds it from the first of them.
  void MarkGapsBeside(TPoint obstacle) {
    for (std::size_t way = 2; way <= 5; ++way) {
      const TPoint cell = obstacle + Neighbours8[way];
      if (Blocked(cell)) continue;
      if (Blocked(cell + Neighbours8[way - 1]) || Blocked(cell + Neighbours8[way]) ||
          Blocked(cell + Neighbours8[way + 1])) {
        QueueRouteCell(FGapQueue, cell, GapMark);
      }
    }
  }

  void MarkGaps() {
    constexpr TRect obstacles{2, 0, FieldWidth, FieldHeight};
    ForEachCell([&, this](TPoint cell) {
      if (Blocked(cell) && Holds(obstacles, cell) && !Holds(FlagBlock, cell)) MarkGapsBeside(cell);
    });
  }

  void MarkStandingTanks() {
    for (const TTankSprite* tank : FWorld.GameState.TankList()) {
      if (tank->Speed > StandingSpeed || tank->Dying) continue;
      const TPoint cell = tank->Cell();
      // A mine can throw a tank off the field.
      if (!IsFieldCell(cell.X, cell.Y) || !IsFieldCell(cell.X + 1, cell.Y + 1)) continue;
      for (const TPoint corner : {TPoint{0, 0}, TPoint{1, 0}, TPoint{1, 1}, TPoint{0, 1}}) {
        QueueRouteCell(FTankQueue, cell + corner, TankMark);
      }
    }
  }

  void Flood(TQueue& queue, bool offLane) {
    // The queue grows while it is walked.
    for (std::size_t next = 0; next < queue.size(); ++next) {
      const TEntry entry = queue[next];
      if (Get(entry.Cell) != entry.Value) continue;
      for (const TPoint step : Directions) {
        const TPoint cell = entry.Cell + step;
        const int known = Get(cell);
        if (known < OrdinaryMark || (known >= 0 && known <= entry.Value)) continue;
        const int value = entry.Value + RouteStepCost(cell, offLane);
        if (known < 0 || known > value) {
          QueueRouteCell(known == OrdinaryMark ? FOrdinaryQueue : queue, cell, value);
        }
      }
    }
  }

  // The cell itself does not count: one that is queued twice has a cost by its second turn.
  int FirstCostFrom(TPoint cell, TPoint step) const {
    do {
      cell = cell + step;
    } while (Get(cell) < 0);
    return Get(cell);
  }

  // The dearest neighbour's cost, so that no tank heads through a standing one.
  void PriceTankCells() {
    for (const TEntry& entry : FTankQueue) {
      int highest = 0;
      for (const TPoint step : Directions) {
        const int cost = FirstCostFrom(entry.Cell, step);
        if (cost < RouteImpassable) highest = std::max(highest, cost);
      }
      Set(entry.Cell, highest > 0 ? highest : RouteImpassable);
    }
  }

  void PriceGaps() {
    for (const TEntry& entry : FGapQueue) {
      int sum = 0;
      for (const TPoint step : Directions) sum += FirstCostFrom(entry.Cell, step);
      Set(entry.Cell, sum / DirectionCount);
    }
  }

  const TWorld& FWorld;
  TRouteMode FMode;
  TRouteMap& FMap;
  TGrid<bool, true> FBlocked;
  TQueue FLaneQueue;
  TQueue FOrdinaryQueue;
  TQueue FTankQueue;
  TQueue FGapQueue;
};

}  // namespace

void BuildRouteMap(TWorld& world, TRouteMode mode) {
  TRouteBuilder(world, mode).Build();
}

}  // namespace tarnvik
