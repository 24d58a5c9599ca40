/*
 * Fills the camera's cull distances once at the start, using its own object's Camera when none was
 * assigned.
 */
#include "ride/CameraRenderManager.h"

#include "engine/render/Camera.h"

void CameraRenderManager::Start() {
  if (!cam) cam = engine::Ref<engine::Camera>(GetComponent<engine::Camera>());
  engine::Camera* camera = cam.Get();
  if (!camera) return;
  for (size_t layer = 0; layer < camera->layerCullDistances.size(); ++layer) {
    // Layers past the end of camLength count as 0.
    float length = layer < camLength.size() ? camLength[layer] : 0.0f;
    camera->layerCullDistances[layer] = length > 0 ? length : 0.0f;
  }
}
