#include "engine/core/Log.h"

int main() {
  engine::Log::Info("Orvane Moto");
  return 0;
}
