#pragma once
// Layout sizes: what an object asks of a layout along each axis (0 horizontal, 1 vertical).
// `LayoutElement` states them by hand; `LayoutUtility` reads them from every element on an
// object, the highest priority winning, and `ContentSizeFitter` says which size an axis takes.

#include "engine/core/behaviour.h"

namespace engine {

class RectTransform;

// A component that supplies layout sizes; a negative size means "no opinion".
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float minWidth() const = 0;
  virtual float preferredWidth() const = 0;
  virtual float minHeight() const = 0;
  virtual float preferredHeight() const = 0;
  virtual int layoutPriority() const = 0;
};

class LayoutElement : public Behaviour, public ILayoutElement {
 public:
  float m_MinWidth = -1.0f;
  float m_MinHeight = -1.0f;
  float m_PreferredWidth = -1.0f;
  float m_PreferredHeight = -1.0f;
  bool m_IgnoreLayout = false;
  int m_LayoutPriority = 1;

  float minWidth() const override { return m_MinWidth; }
  float preferredWidth() const override { return m_PreferredWidth; }
  float minHeight() const override { return m_MinHeight; }
  float preferredHeight() const override { return m_PreferredHeight; }
  int layoutPriority() const override { return m_LayoutPriority; }

  template <class V>
  void VisitFields(V& v) {
    v("m_IgnoreLayout", m_IgnoreLayout);
    v("m_MinWidth", m_MinWidth);
    v("m_MinHeight", m_MinHeight);
    v("m_PreferredWidth", m_PreferredWidth);
    v("m_PreferredHeight", m_PreferredHeight);
    v("m_LayoutPriority", m_LayoutPriority);
  }
};

class ContentSizeFitter : public Behaviour {
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  template <class V>
  void VisitFields(V& v) {
    v("m_HorizontalFit", horizontalFit);
    v("m_VerticalFit", verticalFit);
  }
};

class LayoutUtility {
 public:
  // The largest minimum size the highest-priority elements give along the axis; 0 without any.
  static float GetMinSize(const RectTransform* rect, int axis);
  // The largest preferred size of the highest-priority elements, never below the minimum size.
  static float GetPreferredSize(const RectTransform* rect, int axis);
};

}  // namespace engine
