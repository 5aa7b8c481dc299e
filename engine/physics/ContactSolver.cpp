#include "engine/physics/ContactSolver.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// The residual the library reports for a row: the impulse change over the row's diagonal,
// worked out in double and rounded back.
inline btScalar Residual(btScalar delta, double inverse) {
    return static_cast<btScalar>(static_cast<double>(delta) * inverse);
}

inline btScalar Larger(btScalar a, btScalar b) { return a > b ? a : b; }

// The two velocities of a body a row works on: the solver's change of its velocity, or the
// split impulse's push and turn (which move it this step but do not stay as velocity).
struct Velocities {
    btVector3& linear;
    btVector3& angular;
};

#if defined(__SSE2__)
// Vectors are loaded and stored whole (a store of three lanes would stall the next row's load
// of the same body); the fourth lane is kept as it was.
inline __m128 Load(const btVector3& v) { return _mm_loadu_ps(v.m_floats); }
inline void AddTo(btVector3& v, __m128 x) {
    const __m128 xyz = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
    const __m128 old = Load(v);
    _mm_storeu_ps(v.m_floats,
                  _mm_or_ps(_mm_and_ps(xyz, _mm_add_ps(old, x)), _mm_andnot_ps(xyz, old)));
}
// x*x' + y*y', then + z*z', as the library's scalar dot product rounds it.
inline float Dot(__m128 a, __m128 b) {
    const __m128 p = _mm_mul_ps(a, b);
    const __m128 xy = _mm_add_ss(p, _mm_shuffle_ps(p, p, _MM_SHUFFLE(1, 1, 1, 1)));
    return _mm_cvtss_f32(_mm_add_ss(xy, _mm_movehl_ps(p, p)));
}
// How fast a body moves along a row: along its normal plus turning about its lever.
inline btScalar Along(const btVector3& normal, const btVector3& lever, const Velocities& v) {
    return Dot(Load(normal), Load(v.linear)) + Dot(Load(lever), Load(v.angular));
}
// An impulse on a body, as the library's btSolverBody applies one, lane by lane in its order.
inline void Apply(const btSolverBody& body, const Velocities& v, const btVector3& normal,
                  const btVector3& angular, btScalar delta) {
    if (!body.m_originalBody) return;
    const __m128 d = _mm_set1_ps(delta);
    AddTo(v.linear, _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(Load(normal), Load(body.m_invMass)), d),
                               Load(body.m_linearFactor)));
    AddTo(v.angular, _mm_mul_ps(Load(angular), _mm_mul_ps(d, Load(body.m_angularFactor))));
}
#else
inline btScalar Along(const btVector3& normal, const btVector3& lever, const Velocities& v) {
    return normal.dot(v.linear) + lever.dot(v.angular);
}
inline void Apply(const btSolverBody& body, const Velocities& v, const btVector3& normal,
                  const btVector3& angular, btScalar delta) {
    if (!body.m_originalBody) return;
    v.linear += normal * body.m_invMass * delta * body.m_linearFactor;
    v.angular += angular * (delta * body.m_angularFactor);
}
#endif

// One row: the impulse that brings it to `target`, its total clamped to [lower, upper] (or only
// from below, for a contact or a push), applied to both bodies; returns the change.
template <bool kUpper>
inline btScalar Row(const btSolverConstraint& c, btScalar target, btScalar& applied,
                    const btSolverBody& a, const Velocities& va, const btSolverBody& b,
                    const Velocities& vb) {
    btScalar delta = target - applied * c.m_cfm;
    delta -= Along(c.m_contactNormal1, c.m_relpos1CrossNormal, va) * c.m_jacDiagABInv;
    delta -= Along(c.m_contactNormal2, c.m_relpos2CrossNormal, vb) * c.m_jacDiagABInv;
    const btScalar sum = applied + delta;
    if (sum < c.m_lowerLimit) {
        delta = c.m_lowerLimit - applied;
        applied = c.m_lowerLimit;
    } else if (kUpper && sum > c.m_upperLimit) {
        delta = c.m_upperLimit - applied;
        applied = c.m_upperLimit;
    } else {
        applied = sum;
    }
    Apply(a, va, c.m_contactNormal1, c.m_angularComponentA, delta);
    Apply(b, vb, c.m_contactNormal2, c.m_angularComponentB, delta);
    return delta;
}

template <bool kUpper>
inline btScalar VelocityRow(btSolverBody& a, btSolverBody& b, btSolverConstraint& c) {
    return Row<kUpper>(c, c.m_rhs, c.m_appliedImpulse, a,
                       {a.m_deltaLinearVelocity, a.m_deltaAngularVelocity}, b,
                       {b.m_deltaLinearVelocity, b.m_deltaAngularVelocity});
}

// A penetration row of the split impulse; rows without penetration push nothing.
inline btScalar PushRow(btSolverBody& a, btSolverBody& b, btSolverConstraint& c) {
    if (!c.m_rhsPenetration) return 0;
    return Row<false>(c, c.m_rhsPenetration, c.m_appliedPushImpulse, a,
                      {a.m_pushVelocity, a.m_turnVelocity}, b,
                      {b.m_pushVelocity, b.m_turnVelocity});
}

}  // namespace

bool ContactSolver::Handles(btTypedConstraint** constraints, int numConstraints,
                            const btContactSolverInfo& info) const {
    // Each pass the library also calls every joint's old-style solve; of the joints this loop
    // takes, none does anything there.
    for (int i = 0; i < numConstraints; ++i) {
        switch (constraints[i]->getConstraintType()) {
            case POINT2POINT_CONSTRAINT_TYPE:
            case HINGE_CONSTRAINT_TYPE:
            case D6_SPRING_2_CONSTRAINT_TYPE:
            case FIXED_CONSTRAINT_TYPE: break;
            default: return false;
        }
    }
    return ownLoop_ && m_tmpSolverContactRollingFrictionConstraintPool.size() == 0 &&
           !(info.m_solverMode & SOLVER_RANDMIZE_ORDER) &&
           !(info.m_solverMode & SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS) &&
           m_maxOverrideNumSolverIterations <= info.m_numIterations;
}

btScalar ContactSolver::solveGroupCacheFriendlyIterations(
    btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
    btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& info,
    btIDebugDraw* debugDrawer) {
    if (!Handles(constraints, numConstraints, info)) {
        ++librarySteps_;
        return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyIterations(
            bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info,
            debugDrawer);
    }
    ++ownSteps_;
    // Without a shuffle the rows go in the order they were made, as the library's order lists
    // say; the divisions for the residuals are done once a step instead of once a pass.
    const int joints = m_tmpSolverNonContactConstraintPool.size();
    const int contacts = m_tmpSolverContactConstraintPool.size();
    const int frictions = m_tmpSolverContactFrictionConstraintPool.size();
    jointInverse_.resize(static_cast<size_t>(joints));
    contactInverse_.resize(static_cast<size_t>(contacts));
    frictionInverse_.resize(static_cast<size_t>(frictions));
    for (int i = 0; i < joints; ++i)
        jointInverse_[i] = 1. / m_tmpSolverNonContactConstraintPool[i].m_jacDiagABInv;
    for (int i = 0; i < contacts; ++i)
        contactInverse_[i] = 1. / m_tmpSolverContactConstraintPool[i].m_jacDiagABInv;
    for (int i = 0; i < frictions; ++i)
        frictionInverse_[i] = 1. / m_tmpSolverContactFrictionConstraintPool[i].m_jacDiagABInv;

    if (info.m_splitImpulse) SolvePenetrations(info);

    const int passes = info.m_numIterations;
    for (int pass = 0; pass < passes; ++pass) {
        m_leastSquaresResidual = SolveVelocities(pass);
        if (m_leastSquaresResidual <= info.m_leastSquaresResidualThreshold || pass >= passes - 1) {
            m_analyticsData.m_numSolverCalls++;
            m_analyticsData.m_numIterationsUsed = pass + 1;
            m_analyticsData.m_islandId = numBodies > 0 ? bodies[0]->getCompanionId() : -2;
            m_analyticsData.m_numBodies = numBodies;
            m_analyticsData.m_numContactManifolds = numManifolds;
            m_analyticsData.m_remainingLeastSquaresResidual = m_leastSquaresResidual;
            break;
        }
    }
    return 0;
}

void ContactSolver::SolvePenetrations(const btContactSolverInfo& info) {
    const int contacts = m_tmpSolverContactConstraintPool.size();
    if (contacts == 0) return;
    btSolverBody* pool = &m_tmpSolverBodyPool[0];
    for (int pass = 0; pass < info.m_numIterations; ++pass) {
        btScalar residual = 0;
        for (int j = 0; j < contacts; ++j) {
            btSolverConstraint& c = m_tmpSolverContactConstraintPool[j];
            const btScalar r = Residual(
                PushRow(pool[c.m_solverBodyIdA], pool[c.m_solverBodyIdB], c), contactInverse_[j]);
            residual = Larger(residual, r * r);
        }
        if (residual <= info.m_leastSquaresResidualThreshold || pass >= info.m_numIterations - 1)
            break;
    }
}

btScalar ContactSolver::SolveVelocities(int pass) {
    btScalar residual = 0;
    if (m_tmpSolverBodyPool.size() == 0) return residual;
    btSolverBody* pool = &m_tmpSolverBodyPool[0];
    // Joint rows first, each for as many passes as its joint asks.
    const int joints = m_tmpSolverNonContactConstraintPool.size();
    for (int j = 0; j < joints; ++j) {
        btSolverConstraint& c = m_tmpSolverNonContactConstraintPool[j];
        if (pass >= c.m_overrideNumSolverIterations) continue;
        const btScalar r =
            Residual(VelocityRow<true>(pool[c.m_solverBodyIdA], pool[c.m_solverBodyIdB], c),
                     jointInverse_[j]);
        residual = Larger(residual, r * r);
    }
    const int contacts = m_tmpSolverContactConstraintPool.size();
    if (contacts == 0) return residual;  // friction rows come only with contacts
    for (int j = 0; j < contacts; ++j) {
        btSolverConstraint& c = m_tmpSolverContactConstraintPool[j];
        const btScalar r =
            Residual(VelocityRow<false>(pool[c.m_solverBodyIdA], pool[c.m_solverBodyIdB], c),
                     contactInverse_[j]);
        residual = Larger(residual, r * r);
    }
    // Friction after all contacts, each bounded by what its contact pushes now.
    const int frictions = m_tmpSolverContactFrictionConstraintPool.size();
    for (int j = 0; j < frictions; ++j) {
        btSolverConstraint& f = m_tmpSolverContactFrictionConstraintPool[j];
        const btScalar total = m_tmpSolverContactConstraintPool[f.m_frictionIndex].m_appliedImpulse;
        if (!(total > btScalar(0))) continue;
        f.m_lowerLimit = -(f.m_friction * total);
        f.m_upperLimit = f.m_friction * total;
        const btScalar r =
            Residual(VelocityRow<true>(pool[f.m_solverBodyIdA], pool[f.m_solverBodyIdB], f),
                     frictionInverse_[j]);
        residual = Larger(residual, r * r);
    }
    return residual;
}

}  // namespace engine
