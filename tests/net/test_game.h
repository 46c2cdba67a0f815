// A game as the network side sees it, over a world without a window.
#pragma once

#include <string>
#include <vector>

#include "net/net_game.h"
#include "platform/input/dx_input.h"
#include "world/test_world.h"

namespace tarnvik {

struct TTestGame : TNetGame, TTestWorld {
  explicit TTestGame(bool client = false) : TTestWorld({.Seed = 1, .FireLayers = client}) {
    for (int player = 1; player <= 2; ++player) World.GameState.SetInput(player, &Inputs.at(player - 1));
  }

  TWorld& GameWorld() override { return World; }
  // Lets the player in at a press of fire.
  bool FireButton(int player) override {
    FirePressed.push_back(player);
    const TInputStates states = Inputs.at(static_cast<std::size_t>(player - 1)).States;
    return LetsIn && (states.Has(TInputState::Button1) || states.Has(TInputState::Button2));
  }
  std::string StageInPictureName() const override { return StageIn; }
  std::string BackgroundPictureName() const override { return Background; }
  bool BackgroundTileH() const override { return true; }
  bool BackgroundTileV() const override { return false; }
  void SetStageInPicture(const std::string& name) override { StageIn = name; }
  void SetBackground(const std::string& name, TColor color) override {
    Background = name;
    World.GroundMap.SetBackColor(color);
  }
  void PrepareForHostMessage() override { ++Prepared; }
  void DrawPendingPicture() override {}
  bool DrawingHeld() const override { return false; }
  void Present() override { ++Presented; }
  void CloseOptionDialog() override { ++OptionDialogsClosed; }
  void ShowGameOverBox(const std::string& text) override { Boxes.push_back(text); }
  void CloseWindow() override { Closed = true; }
  void RefreshPlayers() override { ++Refreshes; }

  std::array<TDXInput, 2> Inputs;
  bool LetsIn = true;
  std::vector<int> FirePressed;
  std::string StageIn = "In1.jpg";
  std::string Background = "Back1.bmp";
  int Presented = 0;
  int Prepared = 0;
  int OptionDialogsClosed = 0;
  std::vector<std::string> Boxes;
  bool Closed = false;
  int Refreshes = 0;
};

}  // namespace tarnvik
