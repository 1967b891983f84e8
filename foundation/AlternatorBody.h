/*
 * Keeps a body showing the chosen group's sprites. SetAlternateIndex stores the choice, builds the
 * default-to-alternate map and decides whether the component runs; LateTick then reads the drawn
 * sprite each frame, picks its replacement and writes it back. With a map it looks sprites up by
 * identity, otherwise by the number in the name.
 */
#pragma once
// The alternator's steps, for the two files that instantiate it (SpriteAlternator.cpp,
// ImageAlternator.cpp).
#include <cctype>

#include "foundation/Alternator.h"
#include "platform/base/Log.h"

template <class Body, class Self>
void Alternator<Body, Self>::SetAlternateIndex(int32_t id) {
  _alternateIndex = id;
  PopulateDefaults();
  Refresh();
}

// Enables the component only for a usable choice. One empty group disables it whichever group is
// chosen.
template <class Body, class Self>
void Alternator<Body, Self>::Refresh() {
  if (!SpriteBody) SpriteBody = Object()->template GetComponentInChildren<Body>(true);
  bool usable = SpriteBody && !_alternates.empty() && _alternateIndex >= 0 &&
                _alternateIndex < static_cast<int32_t>(_alternates.size());
  for (const SpriteGroup& group : _alternates) usable = usable && !group.Sprites.empty();
  SetEnabled(usable);
}

template <class Body, class Self>
void Alternator<Body, Self>::PopulateDefaults() {
  if (_alternateIndex < 0 || _defaults.empty() || _alternateIndex >= static_cast<int32_t>(_alternates.size())) return;
  const SpriteGroup& group = _alternates[static_cast<size_t>(_alternateIndex)];
  // Defaults and alternates pair by position, so lists of different length cannot be matched.
  if (group.Sprites.size() != _defaults.size()) return;
  Sprites.emplace();
  for (size_t i = 0; i < _defaults.size(); ++i) {
    // A default listed twice keeps its first alternate, as far as the map got.
    if (!_defaults[i] || Sprites->count(_defaults[i].get())) {
      platform::Log::Warning(std::string(Self::kName) + ": default sprite " + std::to_string(i) + " of '" +
                             Object()->Name() + "' is missing or listed twice");
      return;
    }
    Sprites->emplace(_defaults[i].get(), group.Sprites[i]);
  }
}

// Examples: "walk_07" gives "_07", read as 007, so 7; "run_1_2" gives "1_2", read as 002, so 2;
// "walk" gives nothing. The result lies between 0 and 999.
template <class Body, class Self>
std::optional<int> Alternator<Body, Self>::FrameNumber(const std::string& name) {
  if (name.size() < 3) return std::nullopt;
  std::string digits = name.substr(name.size() - 3);
  bool underscore = false;
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '_') underscore = true;
    if (underscore) digits[i] = '0';
  }
  int value = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

template <class Body, class Self>
void Alternator<Body, Self>::LateTick() {
  if (_alternateIndex < 0) return;
  // The lists are public and may have changed since Refresh, so the index is checked again before
  // it is used below.
  if (!SpriteBody || _alternateIndex >= static_cast<int32_t>(_alternates.size())) {
    SetEnabled(false);
    return;
  }
  const platform::SpritePtr drawn = Self::Drawn(*SpriteBody);
  if (Sprites) {
    if (!drawn) {
      cachedSprite = nullptr;
    } else if (drawn != cachedSprite) {
      // A drawn sprite that is not among the defaults keeps the last replacement on the body.
      if (auto it = Sprites->find(drawn.get()); it != Sprites->end()) cachedSprite = it->second;
    }
    SpriteBody->SetSprite(cachedSprite);
    return;
  }
  if (drawn && drawn->Name() != previousSprite) {
    previousSprite = drawn->Name();
    const std::optional<int> frame = FrameNumber(previousSprite);
    if (!frame) return;
    const auto& group = _alternates[static_cast<size_t>(_alternateIndex)].Sprites;
    // Frames count from 0: a group of four takes 0 to 3. Disabling here also keeps the warning
    // from repeating every frame.
    if (*frame >= static_cast<int>(group.size())) {
      platform::Log::Warning(std::string(Self::kName) + ": no sprite " + std::to_string(*frame) + " in group " +
                             std::to_string(_alternateIndex) + " of '" + Object()->Name() + "'");
      SetEnabled(false);
      return;
    }
    cachedSprite = group[static_cast<size_t>(*frame)];
  }
  SpriteBody->SetSprite(cachedSprite);
}
