#pragma once

#include "platform/engine/render/material.h"
#include "platform/engine/widgets/image.h"

namespace Zarn {

/// Gives the images on its object and below it a disabled look: those that were active when it woke.
class Grey : public Engine::Component {
  OBJECT(Component, "Zarn.Grey");

  static void Describe(Engine::Fields<Grey>& fields);

  bool GetIsGrey() const { return m_isGrey; }
  /// Without a grey material only the flag changes.
  void SetGrey(bool grey);

  Ref<Engine::Material> greyMats;

 private:
  void Awake() override;

  std::vector<Handle<Engine::Image>> m_images;
  bool m_isGrey = true;
};

}  // namespace Zarn
