#include "content/cache_image.h"
#include "script_api/registry/wraps.h"

using namespace Zarn;

void Zarn_CacheImageWrap::Register(State& state) {
  state.Class<CacheImage>()
      .Function<&CacheImage::Cache>("Cache")
      .Method<&CacheImage::DownLoad>("DownLoad")
      .Constructor<>()
      .Kind<CacheImage::CacheEvent>();
}
