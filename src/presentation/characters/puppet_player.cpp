/*
 * Creates a camera that draws into a texture, puts that texture in a raw image, and places a
 * character model where the camera sees it. Waking makes the camera, and the start positions it
 * and carries out the requests that came earlier. After that `Play` changes the model only when
 * needed, and `UpdateMotion` passes straight to it.
 */
#include "presentation/characters/puppet_player.h"

#include "content/assets_utils.h"
#include "platform/base/failure.h"
#include "platform/engine/scene/fields.h"
#include "platform/engine/widgets/raw_image.h"

namespace Zarn {

using namespace Engine;

STORED_TYPE(PuppetPlayer);

void PuppetPlayer::Describe(Fields<PuppetPlayer>& fields) {
  fields.Add("cameraDepth", &PuppetPlayer::cameraDepth)
      .Add("textureSize", &PuppetPlayer::textureSize)
      .Add("modelPosition", &PuppetPlayer::modelPosition);
}

void PuppetPlayer::Awake() {
  if (const Camera* main = Camera::Main()) m_orthographicSize = main->orthographicSize;
  const auto picture = New<RenderTexture>(textureSize, textureSize);
  // The camera and the model go when the player does, which a change of scene must not forestall.
  SceneObject& object = SceneObject::Create("PuppetCamera");
  object.KeepAcrossScenes();
  Camera& camera = object.AddComponent<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = m_orthographicSize;
  camera.farClipPlane = 200;
  // An empty mask keeps the rest of the scene out; the model is drawn all the same, since
  // `ShowOnlyTo` passes over the mask.
  camera.cullingMask = 0;
  camera.backgroundColor = {0, 0, 0, 0};
  camera.targetTexture = picture;
  camera.SetEnabled(false);
  m_camera = &camera;
}

void PuppetPlayer::Start() {
  m_start = true;
  // By default the camera stands at z -1500 and the model at -1335, which is 165 apart and within
  // the far plane of 200.
  m_camera->GetTransform().SetLocalPosition({modelPosition.x, modelPosition.y, cameraDepth});
  if (!m_earlyPath) return;
  // The model must come first, because `UpdateMotion` has nothing to act on without one.
  Play(*m_earlyPath);
  if (m_earlyMotion) UpdateMotion(*m_earlyMotion);
}

void PuppetPlayer::OnDestroy() {
  if (m_camera) Destroy(&m_camera->GetSceneObject());
  if (m_simpleModel) Destroy(&m_simpleModel->GetSceneObject());
}

void PuppetPlayer::SetShown(bool shown) {
  if (m_camera) m_camera->SetEnabled(shown);
}

void PuppetPlayer::Play(const std::string& path) {
  if (!m_start) {
    m_earlyPath = path;
    return;
  }
  RawImage& image = GetSceneObject().RequireComponent<RawImage>();
  image.SetTexture(m_camera->targetTexture);
  if (!image.GetMaterial()) image.SetMaterial(&Material::Stock(StockShader::kPremultiplied));
  // The same path keeps the present model, unless that has been destroyed in the meantime.
  if (path != m_shownPath || !m_simpleModel) ReplaceModel(path);
}

void PuppetPlayer::ReplaceModel(const std::string& path) {
  const Ref<SceneObject> original = AssetsUtils::Load(path);
  // Checked before the old model is touched, so that a wrong path leaves it in place.
  if (!original || !original->GetComponent<PuppetModel>()) Fail("\"{}\" is no template of a layered character", path);

  SceneObject& object = AssetsUtils::NewSceneObject(*original);
  if (m_simpleModel) DestroyImmediate(&m_simpleModel->GetSceneObject());
  m_simpleModel = &object.RequireComponent<PuppetModel>();
  m_shownPath = path;
  m_simpleModel->ShowOnlyTo(*m_camera);
  object.KeepAcrossScenes();
  // The model spans -1 to 1, so a scale of 3.75 makes its longer side 7.5 units, the full height
  // that an orthographic size of 3.75 shows.
  object.GetTransform().SetLocalScale(Vector3(m_orthographicSize));
  object.GetTransform().SetLocalPosition(modelPosition + m_simpleModel->modelOffset);
}

void PuppetPlayer::UpdateMotion(const std::string& fileName) {
  if (!m_start) m_earlyMotion = fileName;
  if (m_simpleModel) m_simpleModel->UpdateMotion(fileName);
}

}  // namespace Zarn
