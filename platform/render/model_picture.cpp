#include "platform/render/model_picture.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"

namespace brontor {

RenderFrame PictureFrame(const MeshPtr& mesh, const PictureView& view) {
  RenderFrame f;
  f.width = std::max(1, view.width);
  f.height = std::max(1, view.height);
  const float aspect = static_cast<float>(f.width) / static_cast<float>(f.height);
  const Quat rotation = Quat::Euler(view.pitch, view.yaw, 0);
  const Quat toView = rotation.Inverse();
  const Vec3 right = rotation * Vec3::Right(), up = rotation * Vec3::Up(), forward = rotation * Vec3::Forward();
  Vec3 corners[8];
  for (int c = 0; c < 8; ++c)
    corners[c] = {(c & 1) ? mesh->boundsMax.x : mesh->boundsMin.x, (c & 2) ? mesh->boundsMax.y : mesh->boundsMin.y,
                  (c & 4) ? mesh->boundsMax.z : mesh->boundsMin.z};
  const Vec3 centre = (mesh->boundsMin + mesh->boundsMax) * 0.5f;
  const float radius = std::max(0.01f, (mesh->boundsMax - mesh->boundsMin).Length() * 0.5f);
  const float tanY = std::tan(view.fieldOfView * kDegToRad * 0.5f), tanX = tanY * aspect;
  // Frame the bounds' corners as the camera sees them: a few rounds of moving the camera so
  // they sit centred and fill the picture across or up.
  float distance = radius / tanY + radius;
  Vec3 target = centre;
  for (int round = 0; round < 6; ++round) {
    const Vec3 eye = target - forward * distance;
    float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
    for (const Vec3& corner : corners) {
      const Vec3 v = toView * (corner - eye);
      const float depth = std::max(v.z, 0.01f);
      const float p[2] = {v.x / (depth * tanX), v.y / (depth * tanY)};
      for (int a = 0; a < 2; ++a) lo[a] = std::min(lo[a], p[a]), hi[a] = std::max(hi[a], p[a]);
    }
    const float toCentre = Dot(centre - eye, forward);
    target = target + right * ((lo[0] + hi[0]) * 0.5f * tanX * toCentre) + up * ((lo[1] + hi[1]) * 0.5f * tanY * toCentre);
    const float extent = std::max(hi[0] - lo[0], hi[1] - lo[1]) * 0.5f / view.fill;
    distance = radius + (distance - radius) * extent;
  }
  const float nearest = std::max(0.01f, distance - radius * 1.5f);
  f.hasCamera = true;
  f.eyeRotation = rotation;
  f.eye = target - forward * distance;
  f.view = ViewFromPose(f.eye, f.eyeRotation);
  f.farClip = distance + radius * 1.5f;
  f.projection = Mat4::Perspective(view.fieldOfView, aspect, nearest, f.farClip);
  f.clearColor = Color(0, 0, 0, 0);
  f.hasLight = true;
  f.lightDirection = Vec3{-0.45f, -0.8f, 0.4f}.Normalized();
  f.lightColor = Color::White();
  f.lightIntensity = 0.9f;
  f.settings.fog.enabled = false;
  f.settings.ambientSky = Color(0.62f, 0.62f, 0.7f);
  f.settings.ambientGround = Color(0.36f, 0.34f, 0.4f);
  f.settings.sunlight = Color::White();
  MeshInstance instance;
  const Mat4 identity = Mat4::Identity();
  std::copy(identity.m, identity.m + 16, instance.model);
  std::fill(instance.tint, instance.tint + 4, 1.0f);
  f.instances.push_back(instance);
  f.batches.push_back({mesh, 0, 1});
  return f;
}

}  // namespace brontor
