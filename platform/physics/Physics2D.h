#pragma once
// 2D physics over Box2D: bodies, colliders, triggers and contacts, point/overlap/ray queries.
// Bodies follow their objects: static and kinematic bodies are moved to the transform before each
// step, dynamic bodies write their position and rotation back after it.
#include <cstdint>
#include <vector>

#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"

class b2Body;
class b2Fixture;

namespace platform {

class Application;
class Collider2D;
class Rigidbody2D;

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

struct ContactPoint2D {
  Vector2 point;
  Vector2 normal;
};

struct Collision2D {
  Collider2D* collider = nullptr;       // the other object's collider
  Collider2D* otherCollider = nullptr;  // this object's collider
  Rigidbody2D* rigidbody = nullptr;     // the other object's body, if any
  SceneObject* gameObject = nullptr;    // the other object
  std::vector<ContactPoint2D> contacts;
  int ContactCount() const { return static_cast<int>(contacts.size()); }
};

// A component implementing this hears contacts of the colliders on its object.
class ContactHandler2D {
 public:
  virtual ~ContactHandler2D() = default;
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D*) {}
  virtual void OnTriggerExit2D(Collider2D*) {}
};

class Rigidbody2D : public Component {
 public:
  BodyType bodyType = BodyType::Dynamic;
  float gravityScale = 1;
  float mass = 1;
  float linearDrag = 0;
  float angularDrag = 0.05f;
  bool freezeRotation = false;

  void SetBodyType(BodyType type);
  void SetSimulated(bool on);
  bool Simulated() const { return _simulated; }
  void SetGravityScale(float scale);
  Vector2 Velocity() const;
  void SetVelocity(Vector2 v);
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  // A force at a world point: it pushes and, off the centre of mass, turns the body.
  void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  float Rotation() const;  // degrees
  void MovePosition(Vector2 position);
  Vector2 Position() const;
  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  b2Body* Body() const { return _body; }

 protected:
  void Initialise() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroyed() override;

 private:
  friend class Collider2D;
  friend class PhysicsWorld;
  void EnsureBody();
  void KeepMass();
  b2Body* _body = nullptr;
  bool _simulated = true;
};

struct Bounds2D {
  Vector2 min, max;
  Vector2 Center() const { return (min + max) * 0.5f; }
  Vector2 Extents() const { return (max - min) * 0.5f; }
  Vector2 Size() const { return max - min; }
};

class Collider2D : public Component {
 public:
  Vector2 offset;
  bool isTrigger = false;

  Rigidbody2D* AttachedRigidbody() const { return _rigidbody; }
  // World-space bounds of the shape (empty bounds when not in the world).
  Bounds2D Bounds() const;
  bool OverlapPoint(Vector2 worldPoint) const;
  b2Fixture* Fixture() const { return _fixture; }
  // Rebuilds the shape; also done by itself before a step or query after a change of size,
  // radius, points, offset, trigger flag or scale.
  void Refresh();

 protected:
  void OnShown() override;
  void OnHidden() override;
  void OnDestroyed() override;
  virtual void AddShape(b2Body* body, Vector2 center, Vector2 scale) = 0;
  // The values the shape was built from; a difference means it is rebuilt.
  virtual std::vector<float> ShapeKey() const = 0;
  void Attach(b2Body* body, const void* shape);

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  void Create();
  void Remove();
  std::vector<float> FullKey() const;
  std::vector<float> _builtKey;
  b2Fixture* _fixture = nullptr;
  b2Body* _ownBody = nullptr;  // a static body of its own when no rigidbody is above it
  Rigidbody2D* _rigidbody = nullptr;
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};

 protected:
  void AddShape(b2Body* body, Vector2 center, Vector2 scale) override;
  std::vector<float> ShapeKey() const override { return {size.x, size.y}; }
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

 protected:
  void AddShape(b2Body* body, Vector2 center, Vector2 scale) override;
  std::vector<float> ShapeKey() const override { return {radius}; }
};

class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vector2> points;  // convex, 3 to 8 points, counter-clockwise

 protected:
  void AddShape(b2Body* body, Vector2 center, Vector2 scale) override;
  std::vector<float> ShapeKey() const override {
    std::vector<float> k;
    for (Vector2 p : points) k.insert(k.end(), {p.x, p.y});
    return k;
  }
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  float fraction = 0;
  explicit operator bool() const { return collider != nullptr; }
};

// Queries. A layer mask has bit N set for objects on layer N; -1 means every layer.
class Physics2D {
 public:
  static constexpr int32_t AllLayers = -1;
  static Vector2 Gravity();
  static void SetGravity(Vector2 gravity);
  static Collider2D* OverlapPoint(Vector2 point, int32_t layerMask = AllLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int32_t layerMask = AllLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int32_t layerMask = AllLayers);
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                int32_t layerMask = AllLayers);
  // Every hit along the ray, nearest first. A distance of 0 or less means unlimited.
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = 0,
                                              int32_t layerMask = AllLayers);
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 0, int32_t layerMask = AllLayers);
  // Advances the world by one fixed step (the frame loop does this; tests may too).
  static void Step(float seconds);
  static void Reset();
};

void InstallPhysics(Application& app);

}  // namespace platform
