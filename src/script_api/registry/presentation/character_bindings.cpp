/*
 * Registers the character animation classes with the script state, from skeleton tracks to the
 * animator controller, the skeleton sorter and the puppet classes. The quoted names are what
 * scripts use, and each is tied at compile time to a C++ member or function, so a C++ rename
 * leaves scripts alone while a changed string breaks them. Kind entries name the delegate types
 * that a script function can stand in for.
 */
#include "presentation/characters/animator_ctrl.h"
#include "presentation/characters/puppet_player.h"
#include "presentation/characters/skeleton_center.h"
#include "presentation/characters/skeleton_obj_sort_ctrl.h"
#include "script_api/extensions/skeleton_extensions.h"
#include "script_api/registry/wraps.h"

using namespace Zarn;

namespace {

// Binds one set of callback methods on whichever Owner it is given, in a Set family and an Add
// family. The stage is a template argument, so each stage needs its own instantiation and its own
// script name. SetEvent and AddEvent take no stage and come from separate templates.
template <class Owner>
void BindEntryCallbacks(State& state) {
  using namespace SkeletonEventExtension;
  using enum Skeleton::Stage;
  // The type of this local depends on Owner, which is why each call below has to spell out the
  // template keyword in order to parse.
  auto binding = state.Class<Owner>();
  binding.template Method<&SetEvent<Owner>>("SetEvent");
  binding.template Method<&Set<Dispose, Owner>>("SetDispose");
  binding.template Method<&Set<Interrupt, Owner>>("SetInterrupt");
  binding.template Method<&Set<End, Owner>>("SetEnd");
  binding.template Method<&Set<Start, Owner>>("SetStart");
  binding.template Method<&Set<Complete, Owner>>("SetComplete");
  binding.template Method<&AddEvent<Owner>>("AddEvent");
  binding.template Method<&Add<Dispose, Owner>>("AddDispose");
  binding.template Method<&Add<Interrupt, Owner>>("AddInterrupt");
  binding.template Method<&Add<End, Owner>>("AddEnd");
  binding.template Method<&Add<Start, Owner>>("AddStart");
  binding.template Method<&Add<Complete, Owner>>("AddComplete");
}

}  // namespace

void PlatformBindings::BindSkeletonExtensions(State& state) {
  // Both owners get the same method names, so a script can set callbacks on a whole animation
  // state or on one track entry in the same way.
  BindEntryCallbacks<Skeleton::AnimationState>(state);
  BindEntryCallbacks<Skeleton::TrackEntry>(state);
  state.Class<Skeleton::SkeletonGraphic>()
      .Method<&UISkeletonExtension::DoFade>("DoFade")
      .Method<&UISkeletonExtension::DoColor>("DoColor")
      .Method<&UISkeletonExtension::GetAnimations>("GetAnimations");
}

void AnimatorCtrlWrap::Register(State& state) {
  // playAni is a second script name for StartShowAnim, so a change to that method reaches callers
  // of both. The show and hide names come in pairs: those ending in Event are bound as methods,
  // while the ones without it are variables. The delegate types behind such variables are
  // registered at the end of the chain; a new callback needs its Kind there too.
  state.Class<AnimatorCtrl>()
      .Method<&AnimatorCtrl::EventCallFunc>("EventCallFunc")
      .Method<&AnimatorCtrl::StartShowAnim>("StartShowAnim")
      .Method<&AnimatorCtrl::StartHideAnim>("StartHideAnim")
      .Method<&AnimatorCtrl::OnShowStartEvent>("OnShowStartEvent")
      .Method<&AnimatorCtrl::OnShowEndEvent>("OnShowEndEvent")
      .Method<&AnimatorCtrl::OnHideStartEvent>("OnHideStartEvent")
      .Method<&AnimatorCtrl::OnHideEndEvent>("OnHideEndEvent")
      .Method<&AnimatorCtrl::CheckAnimatorIsPlaying>("CheckAnimatorIsPlaying")
      .Method<&AnimatorCtrl::StartShowAnim>("playAni")
      .Method<&AnimatorCtrl::PauseAni>("PauseAni")
      .Method<&AnimatorCtrl::ResoureAni>("ResoureAni")
      .Method<&AnimatorCtrl::Play>("Play")
      .Variable<&AnimatorCtrl::OnEventCall>("OnEventCall")
      .Variable<&AnimatorCtrl::OnShowStart>("OnShowStart")
      .Variable<&AnimatorCtrl::OnShowEnd>("OnShowEnd")
      .Variable<&AnimatorCtrl::OnHideStart>("OnHideStart")
      .Variable<&AnimatorCtrl::OnHideEnd>("OnHideEnd")
      .Variable<&AnimatorCtrl::OnPlayEnd>("OnPlayEnd")
      .Kind<AnimatorCtrl::OnEventCallDelegate>()
      .Kind<AnimatorCtrl::OnPlayEndDelegate>()
      .Kind<AnimatorCtrl::OnHideEndDelegate>()
      .Kind<AnimatorCtrl::OnHideStartDelegate>()
      .Kind<AnimatorCtrl::OnShowEndDelegate>()
      .Kind<AnimatorCtrl::OnShowStartDelegate>();
}

void SkeletonObjSortCtrlWrap::Register(State& state) {
  // skeletonObjList is bound next to the add and remove methods, so scripts can reach the list
  // without passing through them.
  state.Class<SkeletonObjSortCtrl>()
      .Method<&SkeletonObjSortCtrl::AddSkeletonObj>("AddSkeletonObj")
      .Method<&SkeletonObjSortCtrl::RemoveSkeletonObj>("RemoveSkeletonObj")
      .Variable<&SkeletonObjSortCtrl::minSortingOrder>("minSortingOrder")
      .Variable<&SkeletonObjSortCtrl::skeletonObjList>("skeletonObjList");
}

void Zarn_SkeletonCenterWrap::Register(State& state) {
  state.Class<SkeletonCenter>().Variable<&SkeletonCenter::x>("x").Variable<&SkeletonCenter::y>("y");
}

void Zarn_PuppetModelWrap::Register(State& state) {
  state.Class<PuppetModel>()
      .Method<&PuppetModel::UpdateMotion>("UpdateMotion")
      .Variable<&PuppetModel::modelOffset>("modelOffset")
      .Variable<&PuppetModel::mocFile>("mocFile")
      .Variable<&PuppetModel::texturePathes>("texturePathes");
}

void Zarn_PuppetPlayerWrap::Register(State& state) {
  // UpdateMotion is bound on the player as well as on the model above, each to its own class's
  // member.
  state.Class<PuppetPlayer>()
      .Method<&PuppetPlayer::Play>("Play")
      .Method<&PuppetPlayer::UpdateMotion>("UpdateMotion")
      .Variable<&PuppetPlayer::cameraDepth>("cameraDepth")
      .Variable<&PuppetPlayer::textureSize>("textureSize")
      .Variable<&PuppetPlayer::modelPosition>("modelPosition");
}
