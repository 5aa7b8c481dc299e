#pragma once
// Bullet's sequential impulse solver with its iterations over contact rows run in one tight
// loop. The library as packaged here has no vector code and steps each row through a function
// pointer behind a member call, with a division for its residual; this loop steps the same rows
// in the same order with the same arithmetic, so bodies end each step with exactly the
// velocities the library's own loop gives them. Steps it was not written for (joints other
// than point, hinge, spring and fixed ones, rolling friction, a shuffled or interleaved order,
// rows with more passes than the rest) go to the library's loop.
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <vector>

namespace engine {

class ContactSolver : public btSequentialImpulseConstraintSolver {
public:
    // Off, every step goes to the library's own loop (to compare the two).
    void SetOwnLoop(bool on) { ownLoop_ = on; }
    bool OwnLoop() const { return ownLoop_; }
    // Steps solved by this loop since construction, and by the library's.
    long long OwnSteps() const { return ownSteps_; }
    long long LibrarySteps() const { return librarySteps_; }

protected:
    btScalar solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int numBodies,
                                               btPersistentManifold** manifolds, int numManifolds,
                                               btTypedConstraint** constraints, int numConstraints,
                                               const btContactSolverInfo& info,
                                               btIDebugDraw* debugDrawer) override;

private:
    bool Handles(btTypedConstraint** constraints, int numConstraints,
                 const btContactSolverInfo& info) const;
    void SolvePenetrations(const btContactSolverInfo& info);
    btScalar SolveVelocities(int pass);

    bool ownLoop_ = true;
    long long ownSteps_ = 0, librarySteps_ = 0;
    // 1 / each row's diagonal, in double as the library works out its residual.
    std::vector<double> jointInverse_, contactInverse_, frictionInverse_;
};

}  // namespace engine
