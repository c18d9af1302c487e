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
  EnsurePicture().Assign(source);
}

TCanvas& TImage::Canvas() { return EnsurePicture().Canvas(); }

TBitmap& TImage::EnsurePicture() {
  if (!m_picture) {
    m_picture = std::make_unique<TBitmap>(Width(), Height());
    m_picture->OnChange = [this](const TRect& area) { Invalidate(area); };
    Invalidate(m_picture->Bounds());
  }
  return *m_picture;
}

void TImage::Invalidate(const TRect& area) const {
  // Only what the window shows needs repainting: the picture's part inside
  // the control, where the control is visible.
  if (!m_visible) return;
  const TRect shown = area.Intersect({0, 0, Width(), Height()});
  if (!shown.IsEmpty()) m_owner.Invalidate(shown.Offset(Left(), Top()));
}

}  // namespace vantorel
