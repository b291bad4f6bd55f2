/*
 * Reads a skeleton from JSON and turns poses into bone matrices and slot colours. A pose is a flat
 * list of `Vector4` channels: first three for each bone, in the order of the bones, then one for
 * each slot. The constructor fills the rest pose in that layout, and animations address it by
 * channel number. Bones must therefore be read before slots, and both before the animations that
 * name them. `Animation::Apply` writes keyed channels into a pose, which `PlaceBones` and
 * `SlotColor` then read.
 */
#include "platform/packages/skeleton/skeleton_data.h"

#include "platform/base/failure.h"
#include "platform/engine/animation/sheet.h"
#include "platform/engine/assets/importer.h"
#include "platform/engine/scene/field_values.h"

namespace Skeleton {
namespace {

using namespace Engine;

const Importer kSkeletons({".skeleton"}, {&SkeletonData::kType}, [](AssetFile file) -> Importer::Maker {
  // The file is parsed when it is handed in, while the skeleton is built only when the inner
  // function gets a resolver for its texture.
  return [json = Json::Parse(AsText(file.content))](const AssetResolver& assets) -> Importer::Assets {
    return {New<SkeletonData>(json, assets)};
  };
});

template <class Named>
std::optional<std::size_t> Find(const std::vector<Named>& all, const std::string& name) {
  const auto found = std::ranges::find(all, name, &Named::name);
  return found == all.end() ? std::nullopt : std::optional<std::size_t>(found - all.begin());
}

// For names that must exist: where `Find` returns nothing, this fails and says what kind of thing
// was missing.
template <class Named>
std::size_t IndexOf(const std::vector<Named>& all, const std::string& name, std::string_view kind) {
  const auto index = Find(all, name);
  if (!index) Fail("there is no {} \"{}\"", kind, name);
  return *index;
}

}  // namespace

void Animation::Apply(float time, Pose& pose) const {
  // Channels without a timeline keep what they had, so animations can be laid over one another.
  // The pose must have the layout of the rest pose.
  for (const Timeline& timeline : timelines) pose[timeline.channel] = timeline.keys.At(time);
}

SkeletonData::SkeletonData(const Json& json, const AssetResolver& assets) {
  json.AllowOnly({"texture", "bones", "slots", "animations"});
  m_texture = As<Texture>(assets(Texture::kType, json["texture"].Text()).Get());
  for (const Json& bone : json["bones"].Elements()) AddBone(bone);
  for (const Json& slot : json["slots"].Elements()) AddSlot(slot);
  for (const auto& animation : json["animations"].Members()) {
    Concerning("animation " + animation.first, [&] { AddAnimation(animation.first, animation.second); });
  }
}

void SkeletonData::AddBone(const Json& json) {
  json.AllowOnly({"name", "parent", "position", "rotation", "scale"});
  Bone bone{.name = json["name"].Text(),
            .position = json["position"] ? json["position"].ToVector2() : Vector2(0),
            .rotation = json["rotation"].FloatOr(0),
            .scale = json["scale"] ? json["scale"].ToVector2() : Vector2(1)};
  if (Find(m_bones, bone.name)) Fail("there are two bones \"{}\"", bone.name);
  if (json["parent"]) {
    // This order also rules out a bone that is its own ancestor.
    bone.parent = Find(m_bones, json["parent"].Text());
    if (!bone.parent) Fail("the parent of the bone \"{}\" must be listed before it", bone.name);
  }
  m_bones.push_back(std::move(bone));
  // A bone's channels hold changes to its own placement, so at rest the move and turn are 0 and
  // the scale is 1.
  m_restPose.insert(m_restPose.end(), {Vector4(0), Vector4(0), Vector4(1)});
}

void SkeletonData::AddSlot(const Json& json) {
  json.AllowOnly({"name", "bone", "image", "pivot", "color"});
  Slot slot{json["name"].Text(), IndexOf(m_bones, json["bone"].Text(), "bone"), json["image"].ToRect()};
  if (Find(m_slots, slot.name)) Fail("there are two slots \"{}\"", slot.name);
  // Without a texture there is no sheet to check the image against.
  if (m_texture) CheckOnSheet(*m_texture, slot.image, slot.name);
  // The pivot is the middle of the image unless given: (20, 10) for one of 40 by 20.
  slot.pivot = json["pivot"] ? json["pivot"].ToVector2() : slot.image.Size() / 2.f;
  m_slots.push_back(std::move(slot));
  // Unlike a bone's channels, this one holds the colour itself, not a change to it. With two
  // bones, the first slot's channel is number 6.
  m_restPose.push_back(FieldNumbers<Color>::Of(json["color"] ? json["color"].ToColor() : Color()));
}

void SkeletonData::AddAnimation(const std::string& name, const Json& json) {
  json.AllowOnly({"length", "bones", "slots", "events"});
  const auto animation = New<Animation>();
  animation->name = name;
  animation->events = AnimationEvent::ListFromJson(json["events"]);
  // The running end of the animation, which starts from the last event in the list and is pushed
  // out by each timeline that ends later.
  float end = animation->events.empty() ? 0 : animation->events.back().time;

  const auto addTimeline = [&](std::size_t channel, const Json& written, int numberCount) {
    if (!written) return;
    const Keyframes keys = Keyframes::FromJson(written, numberCount);
    end = std::max(end, keys.EndTime());
    // A timeline without keys is left out, so its channel keeps the value from below.
    if (!keys.IsEmpty()) animation->timelines.push_back({channel, keys});
  };
  for (const auto& [boneName, keys] : json["bones"].Members()) {
    keys.AllowOnly({"move", "turn", "scale"});
    // Bone 2 starts at channel 6, as each bone has three.
    const std::size_t first = IndexOf(m_bones, boneName, "bone") * kChannelsPerBone;
    addTimeline(first + kMove, keys["move"], 2);
    addTimeline(first + kTurn, keys["turn"], 1);
    addTimeline(first + kScale, keys["scale"], 2);
  }
  for (const auto& [slotName, keys] : json["slots"].Members()) {
    keys.AllowOnly({"color"});
    addTimeline(SlotChannel(IndexOf(m_slots, slotName, "slot")), keys["color"], 4);
  }
  // Has to wait until all timelines are read, since any of them can move the end.
  animation->duration = AnimationLength(json, end);
  m_animations.push_back(animation);
}

const Ref<Animation>& SkeletonData::AnimationNamed(std::string_view name) const {
  std::string known;
  for (const auto& animation : m_animations) {
    if (animation->name == name) return animation;
    // Gathered along the way for the failure below, as in "idle, run".
    known += (known.empty() ? "" : ", ") + animation->name;
  }
  Fail("{} has no animation \"{}\", only: {}", Name(), name, known);
}

void SkeletonData::PlaceBones(const Pose& pose, std::vector<Matrix>& places) const {
  places.clear();
  for (const Bone& bone : m_bones) {
    // `places` grows by one with each bone, so its size is the number of the present bone.
    const Vector4* change = &pose[places.size() * kChannelsPerBone];
    // Move and turn are added and scale is multiplied: a rotation of 30 with a turn of 15 gives
    // 45, and a scale of 2 with a change of 0.5 gives 1.
    const Matrix local =
        Placement({bone.position + Vector2(change[kMove]), 0}, FromEulerAngles({0, 0, bone.rotation + change[kTurn].x}),
                  {bone.scale * Vector2(change[kScale]), 1});
    // The parent's matrix is already complete, because `AddBone` accepts only parents listed
    // earlier.
    places.push_back(bone.parent ? places[*bone.parent] * local : local);
  }
}

Color SkeletonData::SlotColor(const Pose& pose, std::size_t slot) const {
  // Reverses the conversion with which `AddSlot` stored the colour.
  return FieldNumbers<Color>::Make(pose[SlotChannel(slot)]);
}

}  // namespace Skeleton
