/*
 * Forwards the host's voice calls to the native core and holds the callbacks through which the
 * core's answers come back. Each method passes its arguments unchanged through one CORE entry and
 * returns the core's plain number, if there is one, without judging it. Events travel the other
 * way: their data is packed into a VoiceValues, crosses to the main thread inside an SDKSyncEvent,
 * and reaches the static Operate. Since Operate looks up the hub's bridge, callbacks have to be
 * set on the object that SDKCenter::Get<GameVoice>() returns.
 */
#pragma once

#include "native/native_core.h"

namespace Zarn {

// SetMode takes an int, so a caller has to cast. The values are 0, 1, 2 and 4; 3 has no name here.
enum class GameVoiceMode { RealTime, Messages, Translation, HighQuality = 4 };
// Numbering starts at 1, so Audience is 2 and a zeroed value names no role.
enum class GameVoiceMemberRole { Anchor = 1, Audience };

/// What an event of the voice service carries. Each fills in only those that its callback takes.
struct VoiceValues {
  // Numbers that an event does not fill in stay 0, so a reader cannot tell an unset code from a
  // reported 0 and has to go by the event type.
  int completeCode = 0;
  // The texts are held by value, because the record waits in the run loop after the core's
  // callback has returned.
  OptionalText roomName;
  int memberId = 0;
  OptionalText filePath;
  OptionalText fileID;
  int erroCode = 0;
  OptionalText result;
};

/// Voice rooms and voice messages, for host code: scripts reach none of its members.
/// zarncore/voice.h tells what each entry does.
class GameVoice : public Object {
  OBJECT(Object, "Zarn.GameVoice");

  using DidJoinRoomDelegate = Callback<void(int code, OptionalText room, int memberId)>;
  using DidStatusUpdateDelegate = Callback<void(int status, OptionalText room, int memberId)>;
  using DidQuitRoomDelegate = Callback<void(int code, OptionalText room)>;
  using DidUpdloadFileDelegate = Callback<void(int code, OptionalText path, OptionalText fileId)>;
  using DidDownloadFileDelegate = Callback<void(int code, OptionalText path, OptionalText fileId)>;
  using DidPlayRecordedFileDelegate = Callback<void(int code, OptionalText path)>;
  using DidApplyMessageKeyDelegate = Callback<void(int code)>;
  using DidSpeechToTextDelegate = Callback<void(int code, OptionalText fileId, OptionalText result)>;
  using DidStreamSpeechToTextDelegate = Callback<void(int code, int errorCode, OptionalText result)>;

  GameVoice();

  /// Raises the callback of that event on the hub's bridge.
  static void Operate(int eventType, const VoiceValues& values);

  void Prepare() { CORE(CGameVoicePrepare)(); }
  void SetOpenId(CoreText openId) { CORE(CGameVoiceSetOpenId)(openId); }
  void SetMode(int mode) { CORE(CGameVoiceSetMode)(mode); }
  // Only an answer of exactly 1 counts as true; 0, -1 or 2 all give false. The two checks below
  // follow the same rule, and leave it to the core to say which codes mean success.
  bool IsDefault() { return CORE(CGameVoiceIsDefault)() == 1; }
  bool IsCompleteSuccess(int code) { return CORE(CGameVoiceIsCompleteSuccess)(code) == 1; }
  bool IsVoiceSuccess(int code) { return CORE(CGameVoiceIsVoiceSuccess)(code) == 1; }

  void ApplyMessageKey(int msTime) { CORE(CGameVoiceApplyMessageKey)(msTime); }
  int SetMaxMessageLength(int msTime) { return CORE(CGameVoiceSetMaxMessageLength)(msTime); }
  int StartRecording(CoreText path) { return CORE(CGameVoiceStartRecording)(path); }
  int StopRecording() { return CORE(CGameVoiceStopRecording)(); }
  int UploadRecordedFile(CoreText path, int timeout) { return CORE(CGameVoiceUploadRecordedFile)(path, timeout); }
  // The file ID comes before the path. Both are CoreText, so the compiler would not notice a swap.
  int DownloadRecordedFile(CoreText fileId, CoreText path, int timeout) {
    return CORE(CGameVoiceDownloadRecordedFile)(fileId, path, timeout);
  }
  int PlayRecordedFile(CoreText path) { return CORE(CGameVoicePlayRecordedFile)(path); }
  int StopPlayFile() { return CORE(CGameVoiceStopPlayFile)(); }
  int SpeechToText(CoreText fileId, int timeout, int language) {
    return CORE(CGameVoiceSpeechToText)(fileId, timeout, language);
  }

  int JoinTeamRoom(CoreText room, int msTime) { return CORE(CGameVoiceJoinTeamRoom)(room, msTime); }
  int JoinNationalRoom(CoreText room, int msTime) { return CORE(CGameVoiceJoinNationalRoom)(room, msTime); }
  int JoinFMRoom(CoreText room, int msTime) { return CORE(CGameVoiceJoinFMRoom)(room, msTime); }
  int QuitRoom(CoreText room, int msTime) { return CORE(CGameVoiceQuitRoom)(room, msTime); }

  int GetMicLevel(bool fadeOut) { return CORE(CGameVoiceGetMicLevel)(fadeOut); }
  int GetSpeakerLevel() { return CORE(CGameVoiceGetSpeakerLevel)(); }
  int SetSpeakerVolume(int volume) { return CORE(CGameVoiceSetSpeakerVolume)(volume); }
  int TestMic() { return CORE(CGameVoiceTestMic)(); }
  int OpenMic() { return CORE(CGameVoiceOpenMic)(); }
  int CloseMic() { return CORE(CGameVoiceCloseMic)(); }
  int OpenSpeaker() { return CORE(CGameVoiceOpenSpeaker)(); }
  int CloseSpeaker() { return CORE(CGameVoiceCloseSpeaker)(); }

  // Each event has its own callback, empty until the host sets it.
  DidJoinRoomDelegate DidJoinRoomCallback;
  DidStatusUpdateDelegate DidStatusUpdateCallback;
  DidQuitRoomDelegate DidQuitRoomCallback;
  DidUpdloadFileDelegate DidUpdloadFileCallback;
  DidDownloadFileDelegate DidDownloadFileCallback;
  DidPlayRecordedFileDelegate DidPlayRecordedFileCallback;
  DidApplyMessageKeyDelegate DidApplyMessageKeyCallback;
  DidSpeechToTextDelegate DidSpeechToTextCallback;
  DidStreamSpeechToTextDelegate DidStreamSpeechToTextCallback;
};

}  // namespace Zarn
