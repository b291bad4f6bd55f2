/*
 * Loads a character's textures on waking, builds the model from them at the start, and then poses
 * it in each late update. `UpdateMotion` chooses the motion, and the queue plays it and feeds its
 * parameters to the model. Until the model exists, nothing is updated or drawn.
 */
#include "presentation/characters/puppet_model.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/assets_utils.h"
#include "platform/base/failure.h"
#include "platform/base/log.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/scene/time.h"

namespace Zarn {

using namespace Engine;

STORED_TYPE(PuppetModel);

void PuppetModel::Describe(Fields<PuppetModel>& fields) {
  fields.Add("mocFile", &PuppetModel::mocFile)
      .Add("texturePathes", &PuppetModel::texturePathes)
      .Add("modelOffset", &PuppetModel::modelOffset);
}

void PuppetModel::Awake() {
  for (const std::string& path : std::vector(texturePathes)) {
    // A missing texture still takes its place as null, so that the later ones keep their positions
    // in the model's list.
    if (m_textures.emplace_back(AssetsUtils::LoadTexture2D(path))) {
      m_heldPaths.push_back(path);
    } else {
      Log::Error("{}: the texture \"{}\" is missing", Name(), path);
    }
  }
}

void PuppetModel::Start() {
  if (!IsAlive(mocFile)) Fail("{}: there is no model file", Name());
  Concerning(mocFile->Name(), [this] { m_model.emplace(mocFile->Text(), m_textures); });
}

void PuppetModel::LateUpdate() {
  if (!m_model) return;
  if (m_motion && m_queue.IsFinished()) m_queue.Start(m_motion);
  m_model->Update(m_queue.Advance(Time::Get().deltaTime, m_model->RestParameters()));
}

void PuppetModel::OnDestroy() {
  // The model goes before the textures it was built with are given back.
  m_model.reset();
  for (const std::string& path : m_heldPaths) AssetsUtils::Unload(path, 1);
}

void PuppetModel::UpdateMotion(const std::string& path) {
  const auto cached = m_motionCache.find(path);
  // A cached motion is only made current here; `LateUpdate` starts it once the queue has finished.
  m_motion = cached == m_motionCache.end() ? nullptr : cached->second;
  if (m_motion) return;
  const Ref<TextAsset> file = AssetsUtils::LoadTextAsset(path);
  if (!file) return;
  m_motion = Concerning(path, [&] { return New<Puppet::Motion>(file->Text()); });
  m_motionCache[path] = m_motion;
  m_queue.Start(m_motion);
}

std::optional<DrawOrder> PuppetModel::OrderIn(const View& view) {
  if (!m_model) return std::nullopt;
  if (!m_onlyCamera) return Renderer::OrderIn(view);
  // The test for a camera keeps a view without one from matching a handle whose camera is gone.
  return view.camera && *m_onlyCamera == view.camera ? std::optional(DrawOrder()) : std::nullopt;
}

void PuppetModel::Draw(Painter& painter, const View&) {
  const float side = std::max(m_model->CanvasSize().x, m_model->CanvasSize().y);
  // On a canvas of 600 by 800 the side is 800: the point (0, 0) lands at (-1, 1) and (600, 800) at
  // (0.5, -1), as y runs downwards on the canvas.
  m_model->Draw(painter, GetTransform().LocalToWorld() * glm::ortho(0.f, side, side, 0.f, -50.f, 50.f),
                sharedMaterial.Get());
}

}  // namespace Zarn
