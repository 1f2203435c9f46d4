#pragma once

/// Every key that the game keeps in the preference store.
namespace fk::preferenceKeys {

inline constexpr char hasMusic[] = "HasMusic";
inline constexpr char hasSFX[] = "HasSFX";
inline constexpr char hasHaptic[] = "HasHaptic";
inline constexpr char score[] = "Score";
inline constexpr char playerLanguage[] = "PlayerLanguage";
inline constexpr char playerName[] = "PlayerName";
inline constexpr char dateGap[] = "DateGap";
inline constexpr char cheatsMenuShowing[] = "CheatsMenuShowing";

} // namespace fk::preferenceKeys
