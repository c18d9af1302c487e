#include "platform/image_control.h"

#include "platform/form.h"

namespace vantorel {

TImage::TImage(TForm& owner, std::string name, TRect bounds, TVisibility visibility)
    : m_owner(owner),
      m_name(std::move(name)),
      m_bounds(bounds),
      m_visible(visibility == TVisibility::Visible) {
  m_owner.InsertControl(*this);
}

void TImage::SetVisible(bool visible) {
  if (visible == m_visible) return;
  m_visible = visible;
  m_owner.Invalidate(m_bounds);
}

const TBitmap& TImage::Picture() const {
  static const TBitmap none;
  return m_picture ? *m_picture : none;
}

void TImage::AssignPicture(const TBitmap& source) {
  if (m_picture.get() == &source) return;
  if (m_picture) {
    m_picture->Assign(source);
    return;
  }
  m_picture = std::make_unique<TBitmap>(source);
  Adopt();
}

TCanvas& TImage::Canvas() { return EnsurePicture().Canvas(); }

TBitmap& TImage::EnsurePicture() {
  if (!m_picture) {
    m_picture = std::make_unique<TBitmap>(Width(), Height(), m_owner.Scale());
    Adopt();
  }
  return *m_picture;
}

// A new picture: its changes are the control's to repaint, and so is all of it.
void TImage::Adopt() {
  m_picture->OnChange = [this](const TRect& area) { Invalidate(area); };
  Invalidate(m_picture->Bounds());
}

void TImage::Invalidate(const TRect& area) const {
  // Only what the window shows needs repainting: the picture's part inside
  // the control, where the control is visible.
  if (!m_visible) return;
  const TRect shown = area.Intersect({0, 0, Width(), Height()});
  if (!shown.IsEmpty()) m_owner.Invalidate(shown.Offset(Left(), Top()));
}

}  // namespace vantorel
