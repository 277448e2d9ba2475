#pragma once
// Size of the drawing surface in pixels. Portrait 1080x1920 is the reference the content is laid out for.

namespace engine {

class Screen {
  public:
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kReferenceHeight = 1920;

    static int width() { return s_width; }
    static int height() { return s_height; }
    static void SetSize(int w, int h) {
        s_width = w > 0 ? w : kReferenceWidth;
        s_height = h > 0 ? h : kReferenceHeight;
    }

  private:
    static inline int s_width = kReferenceWidth;
    static inline int s_height = kReferenceHeight;
};

}  // namespace engine
