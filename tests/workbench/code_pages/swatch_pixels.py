"""Counting a brown swatch's pixels in a screenshot, for the Bands page's
sharpness checks on X and on Wayland: a swatch drawn on the screen's own
pixels has only its brown and its black outline, a scaled-up one also has
pixels of the two blended."""

BROWN = (153, 102, 51)


def brown_swatch_pixels(image):
    """The exact brown pixels of an image (e2e_window.Image), and those that
    are brown blended with black."""
    data, exact, blended = image.data, 0, 0
    for i in range(0, len(data), 3):
        r, g, b = data[i], data[i + 1], data[i + 2]
        if (r, g, b) == BROWN:
            exact += 1
        elif 20 < r < 140 and abs(r * 102 - g * 153) <= 300 and abs(r * 51 - b * 153) <= 300:
            blended += 1
    return exact, blended
