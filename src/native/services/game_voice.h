#pragma once

#include "native/native_core.h"

namespace Zarn {

enum class GameVoiceMode { RealTime, Messages, Translation, HighQuality = 4 };
enum class GameVoiceMemberRole { Anchor = 1, Audience };

/// Voice rooms and voice messages, for host code: scripts reach none of its members.
/// zarncore/voice.h tells what each entry does.
class GameVoice : public Object {
  OBJECT(Object, "Zarn.GameVoice");

  GameVoice();

  void Prepare() { CORE(CGameVoicePrepare)(); }
  void SetOpenId(CoreText openId) { CORE(CGameVoiceSetOpenId)(openId); }
  void SetMode(int mode) { CORE(CGameVoiceSetMode)(mode); }
  bool IsDefault() { return CORE(CGameVoiceIsDefault)() == 1; }
  bool IsCompleteSuccess(int code) { return CORE(CGameVoiceIsCompleteSuccess)(code) == 1; }
  bool IsVoiceSuccess(int code) { return CORE(CGameVoiceIsVoiceSuccess)(code) == 1; }

  void ApplyMessageKey(int msTime) { CORE(CGameVoiceApplyMessageKey)(msTime); }
  int SetMaxMessageLength(int msTime) { return CORE(CGameVoiceSetMaxMessageLength)(msTime); }
  int StartRecording(CoreText path) { return CORE(CGameVoiceStartRecording)(path); }
  int StopRecording() { return CORE(CGameVoiceStopRecording)(); }
  int UploadRecordedFile(CoreText path, int timeout) { return CORE(CGameVoiceUploadRecordedFile)(path, timeout); }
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

  /// Raised on the hub's bridge only.
  Callback<void(int code, OptionalText room, int memberId)> DidJoinRoomCallback;
  Callback<void(int status, OptionalText room, int memberId)> DidStatusUpdateCallback;
  Callback<void(int code, OptionalText room)> DidQuitRoomCallback;
  Callback<void(int code, OptionalText path, OptionalText fileId)> DidUpdloadFileCallback;
  Callback<void(int code, OptionalText path, OptionalText fileId)> DidDownloadFileCallback;
  Callback<void(int code, OptionalText path)> DidPlayRecordedFileCallback;
  Callback<void(int code)> DidApplyMessageKeyCallback;
  Callback<void(int code, OptionalText fileId, OptionalText result)> DidSpeechToTextCallback;
  Callback<void(int code, int errorCode, OptionalText result)> DidStreamSpeechToTextCallback;
};

}  // namespace Zarn
