#pragma once

#include <map>
#include <set>

#include "platform/engine/widgets/scroll_view.h"

/// An invisible layer that recognises horizontal swipes, and can let presses, taps and drags through to what it covers.
/// Each finger's release is measured from its own press, and each finger's drag is passed on or not by where it was
/// pressed, so fingers that are down together do not mix.
class GestureSlider : public Engine::Component,
                      public Engine::PressHandler,
                      public Engine::DragHandler,
                      public Engine::ScrollHandler {
  OBJECT(Component, "GestureSlider");

  using OnPrePageDelegate = Callback<void(), "GestureSlider.OnPrePageDelegate">;
  using OnNextPageDelegate = Callback<void(), "GestureSlider.OnNextPageDelegate">;

  static void Describe(Engine::Fields<GestureSlider>& fields);

  void OnPointerDown(Engine::PointerEvent& event) override;
  void OnPointerUp(Engine::PointerEvent& event) override;
  /// Called by `OnPointerUp` for a release that has hardly moved, and not by the event system.
  void OnPointerClick(Engine::PointerEvent& event);

  void OnInitializePotentialDrag(Engine::PointerEvent& event) override;
  void OnBeginDrag(Engine::PointerEvent& event) override;
  void OnDrag(Engine::PointerEvent& event) override;
  void OnEndDrag(Engine::PointerEvent& event) override;
  void OnScroll(Engine::PointerEvent& event) override;

  bool enableEventPass = false;
  /// Gets the drags that begin over it.
  Handle<Engine::ScrollView> scrollRect;
  /// The frontmost of these under the pointer that handles a press or a tap gets it.
  std::vector<Handle<Engine::SceneObject>> passToGO;

  /// A swipe to the right, and one to the left.
  OnPrePageDelegate OnPrePage;
  OnNextPageDelegate OnNextPage;

 private:
  void OnDisable() override { m_passingDrags.clear(); }

  template <class Handler>
  Engine::SceneObject* PassToListed(void (Handler::*receive)(Engine::PointerEvent&), Engine::PointerEvent& event);
  template <class Handler>
  void PassToView(void (Handler::*receive)(Engine::PointerEvent&), Engine::PointerEvent& event);

  struct Press {
    Vector2 position{0};
    /// The object that took the press, to be told of its end.
    Handle<Engine::SceneObject> passedTo;
  };
  /// By pointer, from its press to its release.
  std::map<int, Press> m_presses;
  /// The pointers whose drags go to the scroll view: those that were pressed on it, each until its drag ends.
  std::set<int> m_passingDrags;
};
