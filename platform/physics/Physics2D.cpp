/*
 * Mirrors scene objects into a Box2D world and carries the results back. Colliders and rigidbodies
 * create their fixtures and bodies as they come into use, and store a pointer to themselves in
 * Box2D's user data, through which contacts and queries get from a fixture to its component. A
 * step pushes changed shapes and transforms into Box2D, advances it, writes dynamic bodies back to
 * their objects, and only then calls the contact handlers. Spatial queries run the same push
 * first, so they see objects moved since the last step. The world, its gravity and the queued
 * contacts live in one PhysicsWorld held by AppState.
 */
#include "platform/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "platform/application/Application.h"
#include "platform/base/AppState.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"

namespace platform {

namespace {

b2Vec2 B(Vector2 v) { return {v.x, v.y}; }
Vector2 V(b2Vec2 v) { return {v.x, v.y}; }
uintptr_t Ptr(const void* p) { return reinterpret_cast<uintptr_t>(p); }
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Tests the layer's bit: with mask 4, layer 2 gives (4 >> 2) & 1 = 1 and passes, layer 1 gives 0
// and fails. A layer outside 0 to 31 has no bit, so it passes for AllLayers alone.
bool InMask(const Collider2D* c, int32_t mask) {
  int32_t layer = c->Object() ? c->Object()->Layer() : 0;
  if (layer < 0 || layer > 31) return mask == Physics2D::AllLayers;
  return (static_cast<uint32_t>(mask) >> layer) & 1u;
}

// A contact held from Box2D's callback until the step is over. The colliders are kept as Refs
// because a handler for an earlier event may destroy one of them; Dispatch drops an event when
// either Get() yields null.
struct ContactEvent {
  bool begin;
  bool trigger;
  Ref<Collider2D> a, b;
  std::vector<ContactPoint2D> points;  // from a's side
};

}  // namespace

// The Box2D world and what it reports during a step.
class PhysicsWorld : public b2ContactListener {
 public:
  static PhysicsWorld& Get() { return AppState<PhysicsWorld>(); }
  // The world is built on first use, so Reset only has to drop it and the next caller gets a fresh
  // one with the current gravity and this listener.
  b2World& World() {
    if (!_world) {
      _world = std::make_unique<b2World>(B(_gravity));
      _world->SetContactListener(this);
    }
    return *_world;
  }
  Vector2 gravity() const { return _gravity; }
  // The value is kept even when there is no world yet; World() passes it on when it builds one.
  void SetGravity(Vector2 g) {
    _gravity = g;
    if (_world) _world->SetGravity(B(g));
  }

  void BeginContact(b2Contact* c) override { Record(c, true); }
  void EndContact(b2Contact* c) override { Record(c, false); }

  // Box2D calls this in the middle of a step, when the world is locked against creating or
  // destroying bodies, and also when a touching fixture is destroyed. It therefore only queues the
  // event and leaves the handlers to Dispatch.
  void Record(b2Contact* c, bool begin) {
    Collider2D* a = ColliderOf(c->GetFixtureA());
    Collider2D* b = ColliderOf(c->GetFixtureB());
    if (!a || !b) return;
    ContactEvent e{begin, c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor(), a, b, {}};
    // Points are gathered only when a solid contact begins; end events and sensor contacts carry
    // none. The world manifold's normal points from fixture A to fixture B, and only its first
    // pointCount points are meaningful.
    if (begin && !e.trigger) {
      b2WorldManifold wm;
      c->GetWorldManifold(&wm);
      int n = c->GetManifold()->pointCount;
      for (int i = 0; i < n; ++i) e.points.push_back(ContactPoint2D{V(wm.points[i]), V(wm.normal)});
    }
    _events.push_back(std::move(e));
  }

  // Brings Box2D up to date with the scene in two passes: first it rebuilds colliders whose key
  // changed, then it moves bodies whose objects have moved. Without a world there is nothing to
  // update, and none is created.
  void SyncBodies() {
    if (!_world) return;
    // Refresh destroys fixtures and sometimes whole bodies, which would break the lists being
    // walked, so the stale colliders are collected first and rebuilt afterwards.
    std::vector<Collider2D*> stale;
    for (b2Body* b = _world->GetBodyList(); b; b = b->GetNext())
      for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
        if (Collider2D* c = ColliderOf(f); c && c->FullKey() != c->_builtKey) stale.push_back(c);
    for (Collider2D* c : stale) c->Refresh();
    for (b2Body* b = _world->GetBodyList(); b; b = b->GetNext()) {
      auto* rb = reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer);
      SceneObject* o = nullptr;
      if (rb) {
        o = rb->Object();
      } else {
        // A collider's own static body: find the collider through its first fixture.
        if (b2Fixture* f = b->GetFixtureList()) o = ColliderOf(f)->Object();
      }
      // A static body whose shape was refused, such as a polygon with two points, has no fixture
      // to lead to an object and is skipped.
      if (!o) continue;
      Vector3 p = o->Position();
      float angle = o->Rotation() * math::Deg2Rad;
      auto it = _written.find(b);
      // An object counts as moved when it no longer holds what WriteBack last stored for its body,
      // or when nothing was stored. If a falling body was written at y = 4.9 and the object still
      // says 4.9, Box2D stays in charge; if game code has since set y = 8, the body is taken
      // there.
      bool moved = it == _written.end() || it->second.x != p.x || it->second.y != p.y || it->second.z != angle;
      if (b->GetType() != b2_dynamicBody || moved) {
        if (moved || b->GetType() == b2_kinematicBody || b->GetType() == b2_staticBody) {
          b2Vec2 cur = b->GetPosition();
          // SetTransform also updates the body's broad-phase proxies, so it is skipped for a body
          // already in place. It leaves the velocity alone, so a falling body that is moved keeps
          // falling at its old speed.
          if (cur.x != p.x || cur.y != p.y || b->GetAngle() != angle) b->SetTransform(b2Vec2(p.x, p.y), angle);
        }
      }
    }
  }

  // Copies enabled dynamic bodies to their objects. Box2D knows nothing of z, so the object's own
  // z is kept, and with freezeRotation the object's rotation is left as it was. What was written
  // is remembered so that the next SyncBodies can tell it from a move made by other code.
  void WriteBack() {
    if (!_world) return;
    for (b2Body* b = _world->GetBodyList(); b; b = b->GetNext()) {
      auto* rb = reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer);
      if (!rb || b->GetType() != b2_dynamicBody || !b->IsEnabled()) continue;
      SceneObject* o = rb->Object();
      Vector3 p = o->Position();
      o->SetPosition(Vector3{b->GetPosition().x, b->GetPosition().y, p.z});
      if (!rb->freezeRotation) o->SetRotation(b->GetAngle() * math::Rad2Deg);
      _written[b] = Vector3{b->GetPosition().x, b->GetPosition().y, b->GetAngle()};
    }
  }

  // The order matters: Box2D must see the latest transforms before it advances, and handlers run
  // last, when the world is unlocked and objects already stand at their new positions. The 8 and 3
  // are Box2D's velocity and position iterations.
  void Step(float dt) {
    SyncBodies();
    World().Step(dt, 8, 3);
    WriteBack();
    Dispatch();
  }

  void Dispatch() {
    // The queue is moved out before the loop because a handler may remove a collider, and the
    // EndContact this causes appends to _events. Such events wait for the next Dispatch instead of
    // growing the list being walked.
    auto events = std::move(_events);
    _events.clear();
    for (auto& e : events) {
      Collider2D* a = e.a.Get();
      Collider2D* b = e.b.Get();
      if (!a || !b) continue;
      Deliver(e, a, b, false);
      Deliver(e, b, a, true);
    }
  }

  // Must be called before a body is destroyed. The map is keyed by address, which Box2D may hand
  // to a later body, and that one would then be compared with the old body's position.
  void Forget(b2Body* b) { _written.erase(b); }

  // Freeing the world frees its bodies and fixtures too, so components that still point into it
  // should be gone beforehand; the test fixture resets World first for that reason. Gravity
  // returns to its default as well.
  void Reset() {
    _events.clear();
    _written.clear();
    _world.reset();
    _gravity = {0, -9.81f};
  }

 private:
  // Tells the handlers on the collider's own object and, when the rigidbody sits on another
  // object, those on that object too. A parent with a rigidbody thus hears the contacts of its
  // children's colliders.
  static void Deliver(const ContactEvent& e, Collider2D* self, Collider2D* other, bool flip) {
    std::vector<SceneObject*> targets{self->Object()};
    if (Rigidbody2D* rb = self->AttachedRigidbody(); rb && rb->Object() != self->Object())
      targets.push_back(rb->Object());
    Collision2D col;
    col.collider = other;
    col.otherCollider = self;
    col.rigidbody = other->AttachedRigidbody();
    col.gameObject = other->Object();
    for (auto p : e.points) {
      // The points were recorded from the first collider's side, so the second gets the normal
      // reversed: (0, -1) becomes (0, 1). The loop works on a copy, leaving the event unchanged.
      if (flip) p.normal = -p.normal;
      col.contacts.push_back(p);
    }
    for (SceneObject* o : targets) {
      for (ContactHandler2D* h : o->GetComponents<ContactHandler2D>()) {
        if (e.trigger)
          e.begin ? h->OnTriggerEnter2D(other) : h->OnTriggerExit2D(other);
        else
          e.begin ? h->OnCollisionEnter2D(col) : h->OnCollisionExit2D(col);
      }
    }
  }

  std::unique_ptr<b2World> _world;
  Vector2 _gravity{0, -9.81f};
  std::vector<ContactEvent> _events;
  std::unordered_map<b2Body*, Vector3> _written;  // x, y, angle last written back
};

// Rigidbody2D ------------------------------------------------------------------------------------

namespace {
b2BodyType ToB2(BodyType t) {
  switch (t) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}
}  // namespace

// Does nothing once a body exists, so Initialise, OnShown and Collider2D::Create can each call it,
// whichever comes first.
void Rigidbody2D::EnsureBody() {
  if (_body) return;
  b2BodyDef def;
  def.type = ToB2(bodyType);
  Vector3 p = Object()->Position();
  def.position.Set(p.x, p.y);
  def.angle = Object()->Rotation() * math::Deg2Rad;
  def.gravityScale = gravityScale;
  def.linearDamping = linearDrag;
  def.angularDamping = angularDrag;
  def.fixedRotation = freezeRotation;
  def.userData.pointer = Ptr(this);
  _body = PhysicsWorld::Get().World().CreateBody(&def);
  // Colliders made before this body move onto it.
  for (Collider2D* c : Object()->GetComponentsInChildren<Collider2D>(true))
    if (c->_fixture && c->_ownBody) {
      // Remove drops the collider's private static body, then Create looks for a rigidbody above
      // it and attaches there. _body is already set by now, so the EnsureBody call inside Create
      // returns at once.
      c->Remove();
      c->Create();
    }
  KeepMass();
}

void Rigidbody2D::Initialise() { EnsureBody(); }
// Applies the remembered _simulated flag, so a body switched off by SetSimulated stays off when
// its object is hidden and shown again.
void Rigidbody2D::OnShown() {
  EnsureBody();
  _body->SetEnabled(_simulated);
}
void Rigidbody2D::OnHidden() {
  if (_body) _body->SetEnabled(false);
}
void Rigidbody2D::OnDestroyed() {
  if (!_body) return;
  // Remove unlinks fixtures from the very list being read, so the colliders are copied out first.
  // They must also let go of their fixtures before DestroyBody frees them.
  std::vector<Collider2D*> attached;
  for (b2Fixture* f = _body->GetFixtureList(); f; f = f->GetNext()) attached.push_back(ColliderOf(f));
  for (Collider2D* c : attached) c->Remove();
  PhysicsWorld::Get().Forget(_body);
  PhysicsWorld::Get().World().DestroyBody(_body);
  _body = nullptr;
  // Create passes over a rigidbody that is being destroyed, so the surviving active colliders come
  // back on static bodies of their own.
  for (Collider2D* c : attached)
    if (!c->IsDestroying() && c->IsActiveAndEnabled()) c->Create();
}

void Rigidbody2D::SetBodyType(BodyType type) {
  bodyType = type;
  if (_body) _body->SetType(ToB2(type));
  // SetType makes Box2D recompute the mass from the fixtures, which leaves a body without shapes
  // no rotational inertia; KeepMass puts it back.
  KeepMass();
}

// A dynamic body without shapes still has its mass, so it falls and turns like any other.
void Rigidbody2D::KeepMass() {
  // A body with fixtures gets its mass in Collider2D::Attach instead.
  if (!_body || _body->GetType() != b2_dynamicBody || _body->GetFixtureList()) return;
  b2MassData md;
  md.mass = mass > 0 ? mass : 1;
  md.center.SetZero();
  // For a square of side 1 the inertia is m * (1 + 1) / 12, so a mass of 3 gives 0.5. With no
  // inertia, torque would not turn the body.
  md.I = md.mass / 6;  // a unit square's
  _body->SetMassData(&md);
}
// The body runs only if it is both simulated and on an active object; while hidden, the wish is
// merely stored for OnShown.
void Rigidbody2D::SetSimulated(bool on) {
  _simulated = on;
  if (_body) _body->SetEnabled(on && IsActiveAndEnabled());
}
void Rigidbody2D::SetGravityScale(float s) {
  gravityScale = s;
  if (_body) _body->SetGravityScale(s);
}
Vector2 Rigidbody2D::Velocity() const { return _body ? V(_body->GetLinearVelocity()) : Vector2{}; }
void Rigidbody2D::SetVelocity(Vector2 v) {
  if (_body) _body->SetLinearVelocity(B(v));
}
// Angles and angular speeds are in degrees on this side and radians in Box2D: pi radians per
// second reads as 180.
float Rigidbody2D::AngularVelocity() const { return _body ? _body->GetAngularVelocity() * math::Rad2Deg : 0.f; }
void Rigidbody2D::SetAngularVelocity(float d) {
  if (_body) _body->SetAngularVelocity(d * math::Deg2Rad);
}
// An impulse changes the velocity at once, while a force acts over the next step. On a mass of 2,
// an impulse of 10 adds a speed of 5, and a force of 10 over a 0.02 second step adds 0.1. The
// final true wakes a sleeping body, which would otherwise ignore the push.
void Rigidbody2D::AddForce(Vector2 f, ForceMode2D mode) {
  if (!_body) return;
  if (mode == ForceMode2D::Impulse)
    _body->ApplyLinearImpulseToCenter(B(f), true);
  else
    _body->ApplyForceToCenter(B(f), true);
}
void Rigidbody2D::AddTorque(float t, ForceMode2D mode) {
  if (!_body) return;
  if (mode == ForceMode2D::Impulse)
    _body->ApplyAngularImpulse(t, true);
  else
    _body->ApplyTorque(t, true);
}
void Rigidbody2D::AddForceAtPosition(Vector2 f, Vector2 p, ForceMode2D mode) {
  if (!_body) return;
  if (mode == ForceMode2D::Impulse)
    _body->ApplyLinearImpulse(B(f), B(p), true);
  else
    _body->ApplyForce(B(f), B(p), true);
}
float Rigidbody2D::Rotation() const { return _body ? _body->GetAngle() * math::Rad2Deg : 0; }
// Places the body at once without sweeping the path, so it does not collide with what lies
// between. The object is set as well, keeping its z, so that both agree before the next step.
void Rigidbody2D::MovePosition(Vector2 p) {
  if (_body) _body->SetTransform(B(p), _body->GetAngle());
  Vector3 cur = Object()->Position();
  Object()->SetPosition({p.x, p.y, cur.z});
}
Vector2 Rigidbody2D::Position() const {
  return _body ? V(_body->GetPosition()) : Object()->Position().XY();
}
bool Rigidbody2D::IsSleeping() const { return _body && !_body->IsAwake(); }
void Rigidbody2D::Sleep() {
  if (_body) _body->SetAwake(false);
}
void Rigidbody2D::WakeUp() {
  if (_body) _body->SetAwake(true);
}

// Collider2D -------------------------------------------------------------------------------------

void Collider2D::Create() {
  // Makes repeated calls harmless: a collider already attached, for example by EnsureBody, does
  // not get a second fixture.
  if (_fixture) return;
  _rigidbody = Object()->GetComponentInParent<Rigidbody2D>();
  b2Body* body = nullptr;
  Vector2 center;
  if (_rigidbody && !_rigidbody->IsDestroying()) {
    _rigidbody->EnsureBody();
    body = _rigidbody->_body;
    center = _rigidbody->Object()->InverseTransformPoint(Object()->TransformPoint(Vector3(offset))).XY();
  } else {
    _rigidbody = nullptr;
    b2BodyDef def;
    def.type = b2_staticBody;
    Vector3 p = Object()->Position();
    def.position.Set(p.x, p.y);
    def.angle = Object()->Rotation() * math::Deg2Rad;
    _ownBody = PhysicsWorld::Get().World().CreateBody(&def);
    body = _ownBody;
    // The static body carries position and rotation but no scale, so scale goes into the offset:
    // offset (1, 0) at scale (2, 2) gives a centre of (2, 0).
    Vector2 s = Object()->LossyScale();
    center = {offset.x * s.x, offset.y * s.y};
  }
  AddShape(body, center, Object()->LossyScale());
  // Recorded after the build, for SyncBodies to compare with the current values.
  _builtKey = FullKey();
}

// Adds to the shape's own values those shared by all colliders. Scale belongs here because it is
// baked into the Box2D shape. A 1 by 1 box with no offset, not a trigger, at scale 2 gives {1, 1,
// 0, 0, 0, 2, 2}.
std::vector<float> Collider2D::FullKey() const {
  std::vector<float> k = ShapeKey();
  Vector2 s = Object()->LossyScale();
  k.insert(k.end(), {offset.x, offset.y, isTrigger ? 1.f : 0.f, s.x, s.y});
  return k;
}

// The shape may be a local of the caller, since CreateFixture makes its own copy. A density of 1
// makes each fixture's mass equal its area, which the code below then scales to the rigidbody's
// mass.
void Collider2D::Attach(b2Body* body, const void* shape) {
  b2FixtureDef fd;
  fd.shape = static_cast<const b2Shape*>(shape);
  fd.density = 1;
  fd.friction = 0.4f;
  fd.isSensor = isTrigger;
  fd.userData.pointer = Ptr(this);
  _fixture = body->CreateFixture(&fd);
  if (_rigidbody && _rigidbody->mass > 0) {
    b2MassData md;
    _rigidbody->_body->GetMassData(&md);
    float total = 0;
    for (b2Fixture* f = _rigidbody->_body->GetFixtureList(); f; f = f->GetNext()) {
      b2MassData m;
      f->GetMassData(&m);
      total += m.mass;
    }
    if (total > 0) {
      // CreateFixture has just recomputed the body's mass from its shapes, so inertia is scaled by
      // the same ratio as mass. One 2 by 1 box has a total of 2; with a rigidbody mass of 6, the
      // inertia is tripled.
      md.I *= _rigidbody->mass / total;
      md.mass = _rigidbody->mass;
      _rigidbody->_body->SetMassData(&md);
    }
  }
}

// May be called when nothing is attached. _rigidbody is cleared last because KeepMass is still
// needed through it: when the last shape goes, the body gets its plain mass back.
void Collider2D::Remove() {
  if (_fixture) {
    _fixture->GetBody()->DestroyFixture(_fixture);
    _fixture = nullptr;
    if (_rigidbody) _rigidbody->KeepMass();
  }
  if (_ownBody) {
    PhysicsWorld::Get().Forget(_ownBody);
    PhysicsWorld::Get().World().DestroyBody(_ownBody);
    _ownBody = nullptr;
  }
  _rigidbody = nullptr;
}

void Collider2D::Refresh() {
  // A hidden collider has neither and must stay out of the world. Having only _ownBody means its
  // shape was refused, and a refresh gives corrected points another try.
  if (!_fixture && !_ownBody) return;
  Remove();
  Create();
}

void Collider2D::OnShown() { Create(); }
void Collider2D::OnHidden() { Remove(); }
void Collider2D::OnDestroyed() { Remove(); }

Bounds2D Collider2D::Bounds() const {
  PhysicsWorld::Get().SyncBodies();
  if (!_fixture) return {};
  // Fixture boxes are fattened for the broad phase; compute the tight box from the shape,
  // less the skin Box2D keeps around polygons.
  b2AABB tight;
  const b2Shape* shape = _fixture->GetShape();
  shape->ComputeAABB(&tight, _fixture->GetBody()->GetTransform(), 0);
  // A polygon's m_radius is only the skin, so it is taken off again; a circle's m_radius is its
  // real size and must stay.
  float skin = shape->GetType() == b2Shape::e_polygon ? shape->m_radius : 0.f;
  return Bounds2D{V(tight.lowerBound) + Vector2{skin, skin}, V(tight.upperBound) - Vector2{skin, skin}};
}

bool Collider2D::OverlapPoint(Vector2 p) const {
  PhysicsWorld::Get().SyncBodies();
  return _fixture && _fixture->TestPoint(B(p));
}

void BoxCollider2D::AddShape(b2Body* body, Vector2 center, Vector2 scale) {
  b2PolygonShape shape;
  // SetAsBox takes half sizes. The absolute value handles mirrored objects, so size 2 at scale
  // -1.5 gives 1.5, and the floor of 0.001 keeps a size of zero from producing a shape without
  // area.
  float hx = std::max(std::fabs(size.x * scale.x) / 2, 0.001f), hy = std::max(std::fabs(size.y * scale.y) / 2, 0.001f);
  Rigidbody2D* rb = AttachedRigidbody();
  // The body already carries its own rotation, so only the difference is added: a collider at 90
  // degrees under a body at 30 gets 60. A collider on its own static body needs none.
  float angle = rb ? (Object()->Rotation() - rb->Object()->Rotation()) * math::Deg2Rad : 0.f;
  shape.SetAsBox(hx, hy, B(center), angle);
  Attach(body, &shape);
}

// A circle cannot be stretched into an ellipse, so the larger axis decides: radius 0.5 at scale
// (2, 3) becomes 1.5.
void CircleCollider2D::AddShape(b2Body* body, Vector2 center, Vector2 scale) {
  b2CircleShape shape;
  shape.m_p = B(center);
  shape.m_radius = std::max(radius * std::max(std::fabs(scale.x), std::fabs(scale.y)), 0.001f);
  Attach(body, &shape);
}

void PolygonCollider2D::AddShape(b2Body* body, Vector2 center, Vector2 scale) {
  // A refused polygon leaves _fixture null, which Bounds and OverlapPoint answer with empty bounds
  // and false.
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) {
    Log::Warning("PolygonCollider2D on '" + Object()->Name() + "' needs 3 to 8 points");
    return;
  }
  std::vector<b2Vec2> v;
  for (Vector2 p : points) v.push_back(b2Vec2(center.x + p.x * scale.x, center.y + p.y * scale.y));
  // Box2D asserts on a degenerate hull; refuse one with no area first.
  float area = 0;
  // The shoelace sum gives twice the signed area: (0, 0), (1, 0), (0, 1) sums to 1 for an area of
  // 0.5, and points on one line sum to 0. The sign depends on the winding, hence the absolute
  // value in the test.
  for (size_t i = 0; i < v.size(); ++i) {
    const b2Vec2& a = v[i];
    const b2Vec2& b = v[(i + 1) % v.size()];
    area += a.x * b.y - b.x * a.y;
  }
  if (std::fabs(area) < 1e-4f) {
    Log::Warning("PolygonCollider2D on '" + Object()->Name() + "' has no area");
    return;
  }
  b2PolygonShape shape;
  shape.Set(v.data(), static_cast<int32>(v.size()));
  Attach(body, &shape);
}

// Queries ----------------------------------------------------------------------------------------

namespace {

// Collects every candidate, as returning true keeps the query going. Candidates come from fattened
// boxes, so callers must still test the actual shapes.
class AabbQuery : public b2QueryCallback {
 public:
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    return true;
  }
};

// The caller sets mask and length before the cast; length turns Box2D's fraction into a distance,
// so 0.35 of a ray 10 long is 3.5.
class RayAll : public b2RayCastCallback {
 public:
  std::vector<RaycastHit2D> hits;
  int32_t mask;
  float length;
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* c = ColliderOf(f);
    if (!c || !InMask(c, mask)) return -1;  // filtered out, the cast goes on
    hits.push_back(RaycastHit2D{c, V(point), V(normal), fraction * length, fraction});
    return 1;  // keep going: every hit is wanted
  }
};

std::vector<Collider2D*> Unique(std::vector<Collider2D*> v) {
  std::vector<Collider2D*> out;
  for (Collider2D* c : v)
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  return out;
}

// Finds candidates by bounding box, then keeps those whose shapes really overlap. It does not sync
// the bodies, so callers do that first. The child index is 0 because the circles and polygons used
// here have a single part.
std::vector<Collider2D*> OverlapShape(const b2Shape& shape, const b2Transform& xf, int32_t mask) {
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  AabbQuery q;
  PhysicsWorld::Get().World().QueryAABB(&q, box);
  std::vector<Collider2D*> out;
  for (b2Fixture* f : q.found) {
    Collider2D* c = ColliderOf(f);
    if (!c || !InMask(c, mask)) continue;
    if (b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) out.push_back(c);
  }
  return Unique(out);
}

}  // namespace

Vector2 Physics2D::Gravity() { return PhysicsWorld::Get().gravity(); }
void Physics2D::SetGravity(Vector2 g) { PhysicsWorld::Get().SetGravity(g); }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 p, int32_t mask) {
  PhysicsWorld::Get().SyncBodies();
  b2AABB box;
  box.lowerBound = b2Vec2(p.x - 0.001f, p.y - 0.001f);
  box.upperBound = b2Vec2(p.x + 0.001f, p.y + 0.001f);
  AabbQuery q;
  PhysicsWorld::Get().World().QueryAABB(&q, box);
  std::vector<Collider2D*> out;
  // The query is broad-phase (fattened boxes): test the point against each shape.
  for (b2Fixture* f : q.found)
    if (Collider2D* c = ColliderOf(f); c && InMask(c, mask) && f->TestPoint(B(p))) out.push_back(c);
  return Unique(out);
}

// When several colliders cover the point, the winner is whichever the broad phase reports first,
// not the nearest in z.
Collider2D* Physics2D::OverlapPoint(Vector2 p, int32_t mask) {
  auto all = OverlapPointAll(p, mask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int32_t mask) {
  PhysicsWorld::Get().SyncBodies();
  b2CircleShape s;
  s.m_radius = radius;
  b2Transform xf;
  xf.Set(B(center), 0);
  return OverlapShape(s, xf, mask);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, int32_t mask) {
  PhysicsWorld::Get().SyncBodies();
  b2PolygonShape s;
  s.SetAsBox(size.x / 2, size.y / 2);
  b2Transform xf;
  xf.Set(B(center), angle * math::Deg2Rad);
  return OverlapShape(s, xf, mask);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int32_t mask) {
  PhysicsWorld::Get().SyncBodies();
  Vector2 dir = direction.Normalized();
  // Box2D asserts on a ray of zero length, so a zero direction returns no hits.
  if (dir.SqrMagnitude() == 0) return {};
  // The fraction in each hit is then relative to this length, so a hit at 3.5 has a fraction of
  // 0.000035; distance is unaffected.
  if (distance <= 0) distance = 100000.f;
  RayAll cb;
  cb.mask = mask;
  cb.length = distance;
  PhysicsWorld::Get().World().RayCast(&cb, B(origin), B(origin + dir * distance));
  // Box2D reports hits in no particular order.
  std::sort(cb.hits.begin(), cb.hits.end(), [](auto& a, auto& b) { return a.fraction < b.fraction; });
  return cb.hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int32_t mask) {
  auto all = RaycastAll(origin, direction, distance, mask);
  return all.empty() ? RaycastHit2D{} : all.front();
}

void Physics2D::Step(float seconds) { PhysicsWorld::Get().Step(seconds); }
void Physics2D::Reset() { PhysicsWorld::Get().Reset(); }

// Each run of the physics phase advances the world by one fixed delta.
void InstallPhysics(Application& app) {
  app.AddSystem(Phase::Physics, [] { PhysicsWorld::Get().Step(Time::FixedDeltaTime()); });
}

}  // namespace platform
