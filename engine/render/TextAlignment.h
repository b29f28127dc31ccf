/*
 * Gives text its horizontal and its vertical place within a box.
 */
#pragma once

namespace eng {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

}  // namespace eng
