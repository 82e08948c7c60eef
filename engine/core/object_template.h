// A reusable object description ("prefab"): a build function that fills a fresh object
// with components and children. Instantiating runs it with Awake deferred until the
// whole copy exists, so the builder can wire fields between the parts of the copy.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

class GameObject;

class ObjectTemplate {
 public:
  using Build = std::function<void(GameObject& root)>;

  ObjectTemplate() = default;
  ObjectTemplate(std::string name, Build build) : name_(std::move(name)), build_(std::move(build)) {}

  explicit operator bool() const { return static_cast<bool>(build_); }
  const std::string& Name() const { return name_; }

  // A new copy under `parent` (keeping the copy's own local layout), last among its
  // siblings, named after the template.
  GameObject& Instantiate(GameObject& parent) const;

 private:
  std::string name_;
  Build build_;
};

}  // namespace engine
