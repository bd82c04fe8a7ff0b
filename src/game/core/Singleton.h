#pragma once
// The one place where the game's managers are made: on first use, living until the process ends
// (or until a test forgets them). A manager names Singleton<itself> its friend and keeps its
// constructor private.

#include <memory>

template <class T>
class Singleton {
  public:
    static T* get() {
        auto& held = slot();
        if (!held) {
            held.reset(new T());
        }
        return held.get();
    }
    static bool exists() { return slot() != nullptr; }
    static void destroy() { slot().reset(); }

  private:
    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T> held;
        return held;
    }
};
