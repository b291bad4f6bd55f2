#pragma once

#include "platform/engine/scene/component.h"

/// Does nothing. It lets the development scenes that carry it load.
class ShowFPS : public Engine::Component {
  OBJECT(Component, "ShowFPS");

  static void Describe(Engine::Fields<ShowFPS>& fields);

  float UpdateInterval = 0.5f;
};
