/*
 * Forwards local notification requests to the native core, one entry per method, keeping no state
 * and reporting no result.
 */
#pragma once

#include "native/native_core.h"

namespace Zarn {

/// Local notifications; zarncore/notices.h tells what each entry does.
class LocalPush : public Object {
  OBJECT(Object, "Zarn.LocalPush");

  void Prepare() { CORE(CLocalPushPrepare)(); }

  void SetPush(CoreText key, CoreText title, CoreText content, CoreText time, int repeatUnit) {
    CORE(CLocalPushSetPush)(key, title, content, time, repeatUnit);
  }
  void CancelPush(CoreText key) { CORE(CLocalPushCancelPush)(key); }

  void SetOtherInfo(CoreText key, CoreText value) { CORE(CLocalPushSetOtherInfo)(key, value); }
  // Nothing is remembered between this call and the next three, so the caller has to keep their
  // order and supply the parameters.
  void CallFuntionBegin() { CORE(CLocalPushCallFuntionBegin)(); }
  void AddFunctionParam(CoreText key, CoreText value) { CORE(CLocalPushAddFunctionParam)(key, value); }
  void CallFunction(CoreText name) { CORE(CLocalPushCallFunction)(name); }
  void CallFunctionEnd() { CORE(CLocalPushCallFunctionEnd)(); }
};

}  // namespace Zarn
