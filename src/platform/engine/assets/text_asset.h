#pragma once

#include "platform/base/bytes.h"
#include "platform/base/text.h"
#include "platform/engine/scene/engine_object.h"

namespace Engine {

/// The content of a file that is of no other kind of asset.
class TextAsset : public Asset {
  OBJECT(Asset, "Engine.TextAsset");

  explicit TextAsset(Bytes content) : m_content(std::move(content)) {}

  const Bytes& Content() const { return m_content; }
  std::size_t HeldBytes() const override { return m_content.size(); }
  /// The content less a byte-order mark.
  std::string_view Text() const { return SkipByteOrderMark(AsText(m_content)); }

 private:
  void OnDestroy() override { m_content = Bytes(); }

  Bytes m_content;
};

}  // namespace Engine
