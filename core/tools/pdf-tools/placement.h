// Where an image goes on the page made for it, in PDF points. Image pixels count
// as 96 per inch; a paper page keeps 36-point margins and never enlarges the image.
#pragma once

namespace brambix::pdf_tools {

enum class ImagePageSize { Fit, A4, Letter };

struct ImagePlacement {
  double pageWidth = 0;
  double pageHeight = 0;
  double x = 0;  // from the page's lower left corner
  double y = 0;
  double width = 0;
  double height = 0;
};

// Fit: a page of the image's own size. A4 and Letter: portrait, or landscape when
// the image is wider than tall, with the image scaled down to the margins and centred.
ImagePlacement placeImage(double pixelWidth, double pixelHeight, ImagePageSize size);

}  // namespace brambix::pdf_tools
