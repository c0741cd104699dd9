/*
 * Converts image pixels to points at 0.75 each, then either sizes the page to the image or scales
 * the image into a paper page's margins and centres it.
 */
#include "core/tools/pdf-tools/placement.h"

#include <algorithm>
#include <utility>

namespace brambix::pdf_tools {
namespace {

constexpr double kPointsPerPixel = 72.0 / 96.0;
constexpr double kMargin = 36;

}  // namespace

ImagePlacement placeImage(double pixelWidth, double pixelHeight, ImagePageSize size) {
  const double width = pixelWidth * kPointsPerPixel;
  const double height = pixelHeight * kPointsPerPixel;
  if (size == ImagePageSize::Fit) return {width, height, 0, 0, width, height};

  double pageWidth = size == ImagePageSize::A4 ? 595.28 : 612;
  double pageHeight = size == ImagePageSize::A4 ? 841.89 : 792;
  // Only a strictly wider image turns the page to landscape. A square image stays portrait.
  if (pixelWidth > pixelHeight) std::swap(pageWidth, pageHeight);
  // The 1.0 bound keeps small images at their own size: 100 pixels stay 75 points.
  const double scale = std::min({(pageWidth - 2 * kMargin) / width, (pageHeight - 2 * kMargin) / height, 1.0});
  const double drawnWidth = width * scale;
  const double drawnHeight = height * scale;
  return {pageWidth, pageHeight, (pageWidth - drawnWidth) / 2, (pageHeight - drawnHeight) / 2, drawnWidth, drawnHeight};
}

}  // namespace brambix::pdf_tools
