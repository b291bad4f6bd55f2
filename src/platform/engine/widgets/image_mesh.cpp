// The geometry of simple, sliced and filled images.

#include "platform/engine/canvas/mesh_effect.h"
#include "platform/engine/canvas/polygon_clipper.h"
#include "platform/engine/widgets/image.h"

namespace Engine {
namespace {

// A whole in fractions. It stands for the texture coordinates of an image without a sprite, and it
// is the shape that AddFilled cuts.
constexpr Rect kUnitSquare{0, 0, 1, 1};

/// The turn that a radial fill makes in the unit square, anticlockwise, in degrees.
struct Dial {
  Vector2 center;
  float start;
  float span;
};

// The corners run clockwise from the lower left, so each step of origin turns the start back by 90
// degrees. Radial90 with origin 1 pivots on the upper left corner and sweeps from -90 (down) to 0
// (right). The origin must be 0 to 3 for the two methods that index the corners.
Dial DialOf(Image::FillMethod method, int origin) {
  const Vector2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  const float turn = 90.f * static_cast<float>(origin);
  if (method == Image::FillMethod::Radial90) return {corners[origin], -turn, 90};
  if (method == Image::FillMethod::Radial180) return {(corners[origin] + corners[(origin + 3) % 4]) / 2.f, -turn, 180};
  return {Vector2(0.5f), turn - 90, 360};
}

/// The plane whose inner side is to the left of a ray.
Vector4 LeftOf(Vector2 point, float degrees) {
  // The ray's direction turned a quarter to the left: at 0 degrees it is (0, 1), so points above
  // the ray come out positive. Negating the whole plane picks the other side.
  const Vector2 normal(-std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
  return {normal, 0, -glm::dot(normal, point)};
}

Rect PartOf(const Rect& whole, const Rect& part) {
  return Rect::Between(whole.Min() + whole.Size() * part.Min(), whole.Min() + whole.Size() * part.Max());
}

}  // namespace

void Image::PopulateMesh(VertexStream& mesh) {
  const Vector2 size = GetLayoutRect().Size();
  const Sprite* sprite = Shown();
  const Rect uv = sprite ? sprite->Uv() : kUnitSquare;
  // An invisible image that only catches pointers is common, and often as large as the screen.
  const bool invisible = GetColor().a <= 0 && !GetMaterial() && !GetSceneObject().GetComponent<MeshEffect>();
  // A material or a mesh effect may still make something of a colour with no alpha, so either one
  // keeps the mesh.
  if (size.x < 0 || size.y < 0 || invisible) return;

  if (m_kind == Kind::Sliced && sprite) {
    AddSliced(mesh, *sprite);
  } else if (m_kind == Kind::Filled && m_fillAmount < 1) {
    AddFilled(mesh, uv);
  } else {
    mesh.AddQuad(DrawnRect(), Color32::From(GetColor()), uv);
  }
}

// The smaller of the two ratios lets the sprite fit both ways, and the pivot stays at the origin.
// A 200 by 100 sprite in a 100 by 100 rectangle with a central pivot gets the scale 0.5 and runs
// from (-50, -25) to (50, 25).
Rect Image::DrawnRect() const {
  const LayoutRect& rect = GetLayoutRect();
  const Sprite* sprite = Shown();
  if (!m_preservesAspect || m_kind == Kind::Sliced || !sprite) return rect.GetRect();
  const Vector2 shape = sprite->GetRect().Size();
  const Vector2 size = shape * std::min(DivideOr(rect.Size().x, shape.x, 0), DivideOr(rect.Size().y, shape.y, 0));
  return Rect::Between(-size * rect.Pivot(), size * (1.f - rect.Pivot()));
}

Image::Slices Image::Slice(const Sprite& sprite, int axis) const {
  const Vector4 border = m_kind == Kind::Sliced ? sprite.Border() : Vector4(0);
  const float low = border[axis], high = border[axis + 2];
  const Rect rect = DrawnRect(), uv = sprite.Uv();
  // In a rectangle too small for them, the borders shrink alike.
  const float units = std::min(UnitsPerPixel(sprite), DivideOr(rect.Size()[axis], low + high, 0));
  const float uvs = DivideOr(uv.Size()[axis], sprite.GetRect().Size()[axis], 0);
  const auto edges = [&](const Rect& whole, float perPixel) {
    const float min = whole.Min()[axis], max = whole.Max()[axis];
    // With borders of 10 and 20 pixels and a width of 15, the scale is at most 15 / 30 = 0.5,
    // which gives 0, 5, 5, 15. The middle then has no width, and AddSliced drops it.
    return std::array{min, min + low * perPixel, max - high * perPixel, max};
  };
  return {edges(rect, units), edges(uv, uvs)};
}

void Image::AddSliced(VertexStream& mesh, const Sprite& sprite) const {
  const Slices columns = Slice(sprite, 0), rows = Slice(sprite, 1);
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      const auto cell = [&](auto edges) {
        return Rect::Between({(columns.*edges)[x], (rows.*edges)[y]}, {(columns.*edges)[x + 1], (rows.*edges)[y + 1]});
      };
      const Rect rect = cell(&Slices::places);
      if (rect.width > 0 && rect.height > 0 && (m_fillsCenter || x != 1 || y != 1)) {
        mesh.AddQuad(rect, Color32::From(GetColor()), cell(&Slices::uvs));
      }
    }
  }
}

void Image::AddFilled(VertexStream& mesh, const Rect& uv) const {
  if (m_fillAmount == 0) return;
  const Rect rect = DrawnRect();
  const Color32 color = Color32::From(GetColor());
  if (m_fillMethod == FillMethod::Horizontal || m_fillMethod == FillMethod::Vertical) {
    // An odd origin fills from the far edge: an amount of 0.25 covers 0.75 to 1.
    const float from = m_fillOrigin % 2 == 0 ? 0 : 1 - m_fillAmount;
    const Rect part =
        m_fillMethod == FillMethod::Horizontal ? Rect{from, 0, m_fillAmount, 1} : Rect{0, from, 1, m_fillAmount};
    // The same part is cut from both rectangles, so the picture is cropped, not squeezed.
    return mesh.AddQuad(PartOf(rect, part), color, PartOf(uv, part));
  }

  VertexStream square;
  square.AddQuad(kUnitSquare, color, uv);
  const Dial dial = DialOf(m_fillMethod, m_fillOrigin);
  const float sweep = dial.span * m_fillAmount;
  // A clockwise fill grows back from the far end of the dial. A quarter of Radial90 at origin 0
  // covers 67.5 to 90 degrees instead of 0 to 22.5.
  const float start = m_fillsClockwise ? dial.start + dial.span - sweep : dial.start;
  PolygonClipper clipper;
  // In two wedges, because one of more than half a turn is not convex.
  for (const float from : {start, start + sweep / 2}) {
    const std::array sides{LeftOf(dial.center, from), -LeftOf(dial.center, from + sweep / 2)};
    mesh.AddPolygon(clipper.Clip(square.Vertices(), sides));
  }
  // The angles were cut in the unit square, and only now is the result stretched to the drawn
  // rectangle. This moves every vertex in the stream, so the stream must hold nothing but the
  // wedges.
  for (Vertex& vertex : mesh.Vertices()) vertex.position = {rect.Min() + rect.Size() * Vector2(vertex.position), 0};
}

}  // namespace Engine
