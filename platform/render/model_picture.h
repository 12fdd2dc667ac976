#pragma once

#include "platform/render/mesh.h"
#include "platform/render/render_frame.h"

namespace brontor {

// How a model is photographed for a picture in the user interface: from a three-quarter view
// above its front, framed to fill the picture, on a transparent background.
struct PictureView {
  int width = 320;
  int height = 200;
  // Camera angles in degrees: yaw about the vertical axis, pitch looking down.
  float yaw = 215;
  float pitch = 22;
  float fieldOfView = 24;
  // How much of the picture the model may fill, across and up.
  float fill = 0.92f;
};

// The frame that draws one mesh alone, lit by a soft sun, without fog, shadows or sky.
RenderFrame PictureFrame(const MeshPtr& mesh, const PictureView& view);

}  // namespace brontor
