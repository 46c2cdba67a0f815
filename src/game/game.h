// One game without its window: the world and the objects that run it, one for each concern. The same seeds,
// inputs and turns of the clock give the same game.
#pragma once

#include <filesystem>

#include "game/campaign.h"
#include "game/game_mode.h"
#include "game/game_shell.h"
#include "game/main_loop.h"
#include "game/network_link.h"
#include "game/play_rules.h"
#include "game/screens/help_pages.h"
#include "game/screens/screen_sequence.h"
#include "game/stages/hidden_cookies.h"
#include "game/stages/stage_pictures.h"
#include "game/storage/options.h"
#include "world/world.h"

namespace tarnvik {

// The image list with the pictures that are built into the program.
TDXImageList LoadBuiltInImages();

class TGame {
 public:
  // `dataFolder` holds the stages, pictures, saves and high scores; empty is the current directory. The
  // caller gives World.Engine its surface.
  TGame(TGameMode mode, TGameShell& shell, std::filesystem::path dataFolder, const TOptionData& options);

  TNetworkLink& Link() { return FLink ? *FLink : FLocalLink; }
  // Null takes the link away again.
  void SetLink(TNetworkLink* link) { FLink = link; }

  void ApplyOptions(const TOptionData& options);
  // With the names and the display as the running game has them.
  TOptionData CurrentOptions() const;
  // The option dialog, with the game frozen while it is open. What is confirmed goes into the game and the
  // settings file; a failure to write the file is thrown once the dialog is closed.
  void ShowOptions();

  // Nothing moves while a help page or a dialog is up.
  bool Frozen() const { return Help.Showing() || DialogOpen; }

  const TGameMode Mode;
  TGameShell& Shell;
  const std::filesystem::path DataFolder;
  TOptionData Options;                 // its two inputs are the ones that steer
  std::filesystem::path SettingsPath;  // empty: the settings are not kept
  bool DialogOpen = false;

  TDXImageList Images = LoadBuiltInImages();
  TWorld World;
  TCampaign Campaign{*this};
  TStagePictures Pictures{*this};
  THiddenCookies HiddenCookies{World};
  THelpPages Help{*this};
  TScreenSequence Screens{*this};
  TPlayRules Rules{*this};
  TMainLoop Loop{*this};

 private:
  void ChipChanged(int x, int y);

  TNetworkLink FLocalLink;
  TNetworkLink* FLink = nullptr;
};

}  // namespace tarnvik
