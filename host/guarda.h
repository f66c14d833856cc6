#pragma once
// Qt does not carry exceptions through its event loop: every entry point from the loop (slot,
// timer, socket event) runs its work through executarGuardado, which hands an escaped error to
// the handler installed for the application (the error form, once the host has synchronised).
#include <exception>
#include <functional>

namespace pesagem {

using ManipuladorExcecao = std::function<void(const std::exception&)>;

// Replaces the handler; an empty one restores the default (the message goes to standard error).
void instalarManipuladorExcecao(ManipuladorExcecao manipulador);
void executarGuardado(const std::function<void()>& trabalho);

}  // namespace pesagem
