#pragma once

namespace pesagem::programa {
// pesagem-abate run [--database URL] [--company N] [--language N] [--non-modal]
// Needs a display; without one it says so and returns non-zero before touching anything.
int run(int argc, char** argv);
bool haTela();
}  // namespace pesagem::programa
