#pragma once
// A windowless picture control: a rectangle of its window that shows a
// bitmap at its natural size and has click and pointer-move handlers.
//
// It draws nothing itself and receives no events of its own: the window
// paints it and the window's pointer router calls its handlers, with
// coordinates relative to the control's top-left corner.

#include <functional>
#include <memory>
#include <string>

#include "platform/bitmap.h"
#include "platform/graphics.h"

namespace vantorel {

class TForm;

enum class TVisibility { Visible, Hidden };

class TImage {
 public:
  // Registers the control with its window, above the controls made before it.
  TImage(TForm& owner, std::string name, TRect bounds,
         TVisibility visibility = TVisibility::Visible);
  TImage(const TImage&) = delete;
  TImage& operator=(const TImage&) = delete;

  const std::string& Name() const { return m_name; }
  int Left() const { return m_bounds.Left; }
  int Top() const { return m_bounds.Top; }
  int Width() const { return m_bounds.Width(); }
  int Height() const { return m_bounds.Height(); }
  // In the window's client coordinates.
  const TRect& BoundsRect() const { return m_bounds; }

  bool Visible() const { return m_visible; }
  void SetVisible(bool visible);

  // Whether the control has a picture yet. Until it has, it shows nothing.
  bool HasPicture() const { return m_picture != nullptr; }
  // The picture; an empty bitmap while there is none.
  const TBitmap& Picture() const;
  // Shows an independent copy of `source`.
  void AssignPicture(const TBitmap& source);
  void AssignPicture(const TImage& source) { AssignPicture(source.Picture()); }
  // The picture's canvas. A control without a picture first gets a white
  // one of its own size, at its window's scale.
  TCanvas& Canvas();

  std::function<void()> OnClick;
  std::function<void(int x, int y)> OnMouseMove;

 private:
  TBitmap& EnsurePicture();
  void Adopt();
  void Invalidate(const TRect& area) const;

  TForm& m_owner;
  std::string m_name;
  TRect m_bounds;
  bool m_visible;
  std::unique_ptr<TBitmap> m_picture;
};

}  // namespace vantorel
