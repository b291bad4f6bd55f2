/*
 * Exposes the frame animation component and the UI factory to scripts. The factory adapters take
 * the layout as loose arguments, pack them into the one layout value that UIHelper expects, and
 * turn a missing parent into null.
 */
#include "script_api/registry/wraps.h"
#include "ui/effects/frame_imge.h"
#include "ui/views/ui_helper.h"

using namespace Zarn;

namespace {

using Parent = Opt<Engine::Transform*>;

// One body serves images and buttons, with the factory function as a template argument. The auto&
// return hands back the created object by reference, whatever its type.
template <auto Create>
auto& CreateColored(const std::string& name, Color color, Vector2 size, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 pivot, Vector3 position, Parent parent) {
  // The layout is filled by position, and size, both anchors and the pivot are all Vector2, so two
  // swapped entries would still compile and misplace the element.
  return Create(name, color, {size, anchorMin, anchorMax, pivot, position, parent.value_or(nullptr)});
}

// Same layout packing as CreateColored, but without a colour, which is why it cannot share that
// template.
Engine::SceneObject& CreateMask(const std::string& name, Vector2 size, Vector2 anchorMin, Vector2 anchorMax,
                                Vector2 pivot, Vector3 position, Parent parent) {
  return UIHelper::CreateMask(name, {size, anchorMin, anchorMax, pivot, position, parent.value_or(nullptr)});
}

}  // namespace

void Zarn_FrameImgeWrap::Register(State& state) {
  state.Class<FrameImge>()
      .Method<&FrameImge::Play>("Play")
      .Method<&FrameImge::Stop>("Stop")
      .Method<&FrameImge::Pause>("Pause")
      .Method<&FrameImge::AddSprite>("AddSprite")
      .Method<&FrameImge::SetUp>("SetUp")
      .Variable<&FrameImge::fps>("fps")
      .Variable<&FrameImge::playOnAwake>("playOnAwake")
      .Variable<&FrameImge::img>("img")
      .Variable<&FrameImge::playOnce>("playOnce");
}

void Zarn_UIHelperWrap::Register(State& state) {
  // Entries bound as Function are called on the class, without an object.
  state.Class<UIHelper>()
      .Function<&CreateColored<&UIHelper::CreateImage>>("CreateImage")
      .Function<&CreateColored<&UIHelper::CreateButton>>("CreateButton")
      .Function<&CreateMask>("CreateMask")
      .Function<&UIHelper::CreateCanvas>("CreateCanvas")
      .Function<&UIHelper::CreateSpriteRenderer>("CreateSpriteRenderer")
      .Constructor<>();
}
