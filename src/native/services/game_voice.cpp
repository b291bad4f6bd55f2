#include "native/services/game_voice.h"

#include "native/services/sdk_sync_event.h"

namespace Zarn {
namespace {

int Keep(int number) { return number; }
OptionalText Keep(const char* text) { return NativeCore::Copy(text); }

/// The core's callback for an event whose values go to `Member` as they come.
template <KindName Event, auto Member>
struct Forward {
  template <class... Values>
  static void Operate(decltype(Keep(Values()))... values) {
    SDKSyncEvent::Raise(fmt::format("CGameVoice{}Error: ", Event.text), Member, values...);
  }

  template <class... Values>
  static void Post(Values... values) {
    void (*operate)(decltype(Keep(values))...) = Operate<Values...>;
    SDKSyncEvent::Post(operate, Keep(values)...);
  }

  template <class... Values>
  using Function = void (*)(Values...);
  template <class... Values>
  operator Function<Values...>() const {
    return Post<Values...>;
  }
};

}  // namespace

GameVoice::GameVoice() {
  CORE(CGameVoiceInit)();
  CORE(CGameVoiceSetCallback)
  (Forward<"DidJoinRoom", &GameVoice::DidJoinRoomCallback>(),
   Forward<"DidStatusUpdate", &GameVoice::DidStatusUpdateCallback>(),
   Forward<"DidQuitRoom", &GameVoice::DidQuitRoomCallback>(),
   Forward<"DidUpdloadFile", &GameVoice::DidUpdloadFileCallback>(),
   Forward<"DidDownloadFile", &GameVoice::DidDownloadFileCallback>(),
   Forward<"DidPlayRecordedFile", &GameVoice::DidPlayRecordedFileCallback>(),
   Forward<"DidApplyMessageKey", &GameVoice::DidApplyMessageKeyCallback>(),
   Forward<"DidSpeechToText", &GameVoice::DidSpeechToTextCallback>(),
   Forward<"DidStreamSpeechToText", &GameVoice::DidStreamSpeechToTextCallback>());
}

}  // namespace Zarn
