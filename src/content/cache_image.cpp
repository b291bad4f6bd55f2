/*
 * Runs image downloads as routines on a component, delivers the results to a callback and writes
 * each image that decodes to the data folder as a PNG. `Cache` has to come first, since `DownLoad`
 * does nothing without a live component. The callback is looked up at delivery, so a `Cache` call
 * made during a download changes who receives the image.
 */
#include "content/cache_image.h"

#include "platform/base/base64.h"
#include "platform/base/failure.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/engine/device/network.h"
#include "platform/engine/device/web_download.h"
#include "platform/engine/render/image_codec.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/service.h"

namespace Zarn {
namespace {

using Engine::Bitmap;
using Engine::NextFrame;
using Engine::Routine;

struct Shared {
  Ref<CacheImage> instance = New<CacheImage>();
  Handle<Engine::Component> component;
  CacheImage::CacheEvent cacheEvent;
};

// Sends the bytes as they were given, not the cached form: a downloaded JPEG is delivered as a
// JPEG although its copy is a PNG.
void Deliver(ByteView file, const Bitmap& image) {
  Engine::Service<Shared>().cacheEvent(Base64::Encode(file), image.width, image.height);
}

Routine DeliverCached(std::string path) {
  // Waiting a frame keeps the callback from running inside the `DownLoad` call that started the
  // routine.
  co_await NextFrame{};
  if (!Files::IsFile(path)) co_return Log::Info("There is no cached image {}", path);
  const Bytes file = Files::Read(path);
  Deliver(file, Concerning(path, [&] { return Engine::DecodeImage(file); }));
}

/// The image, once it is in the cache; or else the reason why it is not.
std::optional<Bitmap> Store(ByteView file, const std::string& path, std::string& reason) {
  try {
    Bitmap image = Engine::DecodeImage(file);
    // Reached only after decoding has succeeded, so data that is no image leaves an older cached
    // copy in place.
    Files::Replace(path, Engine::EncodePng(image));
    return image;
  } catch (const Failure& failure) {
    reason = failure.what();
    return std::nullopt;
  }
}

Routine Fetch(std::string url, std::string path) {
  const Engine::WebDownload download(url);
  do {
    co_await NextFrame{};
  } while (!download.IsDone());

  std::string reason(download.Error());
  if (reason.empty()) {
    const Engine::NetworkReachability reachability = Engine::InternetReachability();
    if (reachability == Engine::NetworkReachability::NotReachable) co_return;
    Log::Info("{}", NameOf(reachability));
    if (const auto image = Store(download.Data(), path, reason)) co_return Deliver(download.Data(), *image);
    Log::Info("1111");
  }
  Log::Info("Failed to load image: {}, {}", url, reason);
  // A failed transfer and a failure in `Store` both end here, with `reason` filled in by one or
  // the other.
  if (Files::IsFile(path)) co_await DeliverCached(path);
}

}  // namespace

Ref<CacheImage> CacheImage::Cache(Engine::Component* component, CacheEvent callback) {
  Shared& shared = Engine::Service<Shared>();
  shared.component = component;
  shared.cacheEvent = std::move(callback);
  return shared.instance;
}

void CacheImage::DownLoad(const OptionalText& url, const std::string& identifyId) const {
  const Handle<Engine::Component> component = Engine::Service<Shared>().component;
  if (!component) return;
  // Only the check matters and the name is dropped: an id such as "../a" fails here, before it can
  // lead the joined path out of the folder.
  Concerning("the image id", [&] { return Paths::Name(identifyId); });
  const std::string path = Files::Join(Engine::Application::Get().Options().dataFolder, identifyId + ".png");
  component->StartRoutine(url && !url->empty() ? Fetch(*url, path) : DeliverCached(path));
}

}  // namespace Zarn
