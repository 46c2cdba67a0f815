#include "game/game.h"

#include <exception>

#include "base/format.h"
#include "base/scoped_flag.h"
#include "platform/files/files.h"
#include "platform/graphics/picture.h"
#include "stage/chips.h"
#include "world/map/tiles.h"

namespace tarnvik {

TDXImageList LoadBuiltInImages() {
  TDXImageList images = CreateImageList();
  for (int index = 0; index < ImageCount; ++index) {
    const TImageItem& item = ImageItems[index];
    if (item.Width > 0)
      images.Items(index).SetPicture(DecodeBitmap(ReadResource(Format(":/images/%s.bmp", item.Name))));
  }
  return images;
}

TGame::TGame(TGameMode mode, TGameShell& shell, std::filesystem::path dataFolder, const TOptionData& options)
    : Mode(mode),
      Shell(shell),
      DataFolder(std::move(dataFolder)),
      World(Images, {.Seed = shell.NewSeed(),
                     .HiscoreFile = DataFolder / "Hiscore.Dat",
                     .FireLayers = mode == gmClient}) {
  World.WallMap.OnChange = [this](TChipsSprite&, int x, int y) { ChipChanged(x, y); };
  World.GameState.SetInput(1, &Options.Input1);
  World.GameState.SetInput(2, &Options.Input2);
  Screens.SetScreen(gsHiscore);
  ApplyOptions(options);
}

void TGame::ApplyOptions(const TOptionData& options) {
  // New keys and joysticks; the devices that are read and what is held right now stay.
  const auto keepDevices = [](TDXInput& input, const TDXInput& before) {
    input.Devices = before.Devices;
    input.States = before.States;
  };
  const TOptionData before = Options;
  Options = options;
  keepDevices(Options.Input1, before.Input1);
  keepDevices(Options.Input2, before.Input2);
  Shell.SetTimeMode(Options.MoveMode);
  TGeneral& state = World.GameState;
  state.Hud.SetHudAlpha(options.DoDrawEx);
  Pictures.SetShadowAlpha(options.ShadowAlpha);
  for (int player = 1; player <= LocalPlayerCount; ++player)
    state.SetName(player, options.PlayerNames[player - 1]);
  if (Screens.CurrentScreen() == gsTitle) state.SetDifficulty(options.Difficulty);
}

TOptionData TGame::CurrentOptions() const {
  TOptionData options = Options;
  const TGeneral& state = World.GameState;
  options.DoDrawEx = state.Hud.HudAlpha();
  options.ShadowAlpha = World.GroundMap.GetLayerAlpha(GroundShadowLayer);
  options.PlayerNames = {state.GetName(1), state.GetName(2)};
  return options;
}

void TGame::ShowOptions() {
  if (DialogOpen) return;
  std::optional<TOptionData> edited;
  {
    const TScopedFlag frozen(DialogOpen);
    edited = Shell.EditOptions(CurrentOptions());
  }
  if (!edited) return;
  ApplyOptions(*edited);
  Link().RightsChanged();
  // The game runs on the new settings whether or not they reach the file, so the clients must hear of them
  // before a failed write is reported.
  std::exception_ptr saveError;
  try {
    if (!SettingsPath.empty()) SaveOptions(SettingsPath, CurrentOptions());
  } catch (...) {
    saveError = std::current_exception();
  }
  Link().SendPlayerInfo();
  if (saveError) std::rethrow_exception(saveError);
}

void TGame::ChipChanged(int x, int y) {
  if (World.WallMap.CurrentLayer() != ChipLayer || !IsFieldCell(x, y)) return;
  // Light falls from the upper left, so a wall shades its own cell and the three to the right and below.
  World.GroundMap.SetLayer(GroundShadowLayer);
  for (const TPoint cell : {TPoint{x, y}, {x + 1, y}, {x, y + 1}, {x + 1, y + 1}}) {
    World.GroundMap.SetChipQuiet(cell.X, cell.Y, WallShadowCode(World.WallMap, cell.X, cell.Y));
  }
  World.GroundMap.SetLayer(ChipLayer);
  HiddenCookies.WallChanged({x, y});
}

}  // namespace tarnvik
