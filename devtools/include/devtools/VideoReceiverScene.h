#pragma once

#include "engine/Component.h"

// The developer scene's hook: puts the receiver on the boot object "Global", which the replay's end message
// reaches, or on its own object (then named "Global") when there is no boot object.
class VideoReceiverScene : public engine::Component {
  public:
    int port = 8088;
    void Start() override;
};
