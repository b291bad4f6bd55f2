/*
 * Passes analytics calls straight on to the native core, one entry for each call, and keeps no
 * values of its own. CORE converts the arguments on the way, so the methods need no checks for
 * absent texts or maps. The two structs at the end hold fixed texts for callers to pass, and stand
 * outside the Zarn namespace.
 */
#pragma once

#include "native/native_core.h"

namespace Zarn {

/// The analytics service; zarncore/notices.h tells what each entry does.
class GameAnalytics : public Object {
  OBJECT(Object, "Zarn.GameAnalytics");

  /// The service needs no preparing.
  void Prepare() {}

  OptionalText GetOtherInfo(CoreText key) { return CORE(CGameAnalyticsGetOtherInfo)(key); }
  // Takes text alone, so a caller must turn a number into text first: level 12 goes as "12".
  void SetOtherInfo(CoreText key, CoreText value) { CORE(CGameAnalyticsSetOtherInfo)(key, value); }

  void CommitRoleRegister(CoreText accountId) { CORE(CGameAnalyticsCommitRoleRegister)(accountId); }
  void CommitRoleInfo() { CORE(CGameAnalyticsCommitRoleInfo)(); }
  void RoleLevelUpgrade(int level) { CORE(CGameAnalyticsRoleLevelUpgrade)(level); }
  void RoleNameUpdate(CoreText name) { CORE(CGameAnalyticsRoleNameUpdate)(name); }

  void CommitPurchaseRequest(CoreText eventName) { CORE(CGameAnalyticsCommitPurchaseRequest)(eventName); }
  void CommitPurchaseSuccess(CoreText eventName) { CORE(CGameAnalyticsCommitPurchaseSuccess)(eventName); }
  // Numbers are brace-initialised as the entry's parameter type, so a core signature that would
  // narrow one, such as a float for this price, is a compile error rather than a silent loss.
  void CommitCoinUse(CoreText item, int count, double price) { CORE(CGameAnalyticsCommitCoinUse)(item, count, price); }
  void CommitItemUse(CoreText item, int count) { CORE(CGameAnalyticsCommitItemUse)(item, count); }
  void CommitReward(double amount, CoreText reason) { CORE(CGameAnalyticsCommitReward)(amount, reason); }

  void CommitMissionBegin(CoreText mission) { CORE(CGameAnalyticsCommitMissionBegin)(mission); }
  void CommitMissionEnd(CoreText mission) { CORE(CGameAnalyticsCommitMissionEnd)(mission); }
  void CommitMissionFailed(CoreText mission, CoreText cause) {
    CORE(CGameAnalyticsCommitMissionFailed)(mission, cause);
  }
  // The map is copied into a new dictionary for each call, which the core's entry frees; no map
  // passes as null. The caller's map stays its own.
  void CommitCustomEvent(CoreText eventId, CoreMap data) { CORE(CGameAnalyticsCommitCustomEvent)(eventId, data); }
};

}  // namespace Zarn

/// The keys of the analytics service's free-form values.
struct GAOtherInfo {
  // The text is what reaches the core, and the constant's name is only for callers. Changing a
  // text therefore changes the key, even though the code still compiles.
  static constexpr char RoleId[] = "RoleId";
  static constexpr char RoleName[] = "RoleName";
  static constexpr char ZoneId[] = "ZoneId";
  static constexpr char ZoneName[] = "ZoneName";
  static constexpr char PartyName[] = "PartyName";
  static constexpr char RoleLevel[] = "RoleLevel";
  static constexpr char RoleVipLevel[] = "RoleVipLevel";
  static constexpr char Balance[] = "Balance";
  static constexpr char IsNewRole[] = "IsNewRole";
  static constexpr char OrderSerial[] = "OrderSerial";
  static constexpr char ProductId[] = "ProductId";
  static constexpr char Price[] = "Price";
  static constexpr char CoinPrice[] = "CoinPrice";
  static constexpr char CurrencyType[] = "CurrencyType";
  static constexpr char PayType[] = "PayType";
  static constexpr char ChannelId[] = "ChannelId";
  static constexpr char ChannelName[] = "ChannelName";
};

/// The kinds of login that the analytics service tells apart.
struct GALoginType {
  // These texts are in lower case, unlike the keys above, which are spelled as their constants
  // are.
  static constexpr char Login[] = "login";
  static constexpr char Logout[] = "logout";
  static constexpr char Register[] = "register";
};
