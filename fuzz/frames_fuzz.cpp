#include <cstdlib>

#include "net/rpc/rpc_wrapper.h"
#include "platform/packages/server_client/binary_form.h"
#include "platform/packages/server_client/frame.h"

using namespace Wire;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ByteView stream(data, size);
  FrameReader reader;
  try {
    for (const ByteView piece : {stream.first(size / 2), stream.subspan(size / 2)}) {
      reader.Feed(piece);
      while (const auto frame = reader.Next()) {
        const Ref<WireObject> fields = frame->Fields();
        if (!fields) continue;
        if (FromBinary(ToBinary(*fields), WireObject::NewEnvelope())->Dump() != fields->Dump()) std::abort();
        Zarn::RPCWrapper::Unpack(fields->Get<Ref<WireObject>>("params"));
      }
    }
  } catch (const std::exception&) {
  }
  return 0;
}
