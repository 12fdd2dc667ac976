#pragma once

namespace brontor {

class Engine;

// Starts the push service and registers the garage's opened-notification handler, once per
// launch: the service outlives scene reloads, so later scene starts find it started and leave
// it be. Part of the garage's scene-start step.
void StartPushNotifications(Engine& engine);

}  // namespace brontor
