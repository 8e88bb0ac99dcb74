/*
 * Fits an ellipse to contour points by direct least squares, with small dense matrix routines of
 * its own. calcEllipse drives the steps: it sums the points into a scatter matrix, factors it,
 * inverts the factor and uses that to turn the ellipse condition into a symmetric eigenvalue
 * problem. One eigenvector, transformed back, holds the coefficients of the conic, from which
 * centre, half axes and direction follow. The helpers share no state and write into matrices the
 * caller has sized. The three products clear their target first, so it must not be one of the
 * operands.
 */
#include "capture/findellipse.h"

#include "app/debuglogger.h"
#include "capture/statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The terms of a conic: x², xy, y², x, y and 1.
constexpr int N = 6;
constexpr int MaxSweeps = 50;

// a1 is half the height and a2 half the width, in whole pixels: rows 10 to 111 give 101 / 2 = 50.
void boundingBoxAxes(const CalcParams& record, double& a1, double& a2)
{
    int minX = INT_MAX;
    int maxX = INT_MIN;
    int minY = INT_MAX;
    int maxY = INT_MIN;
    for (int i = 0; i < record.contourCount; ++i) {
        const CountourPoint& p = record.contour[std::size_t(i)];
        minX = std::min(minX, p.innerX);
        maxX = std::max(maxX, p.innerX);
        minY = std::min(minY, p.innerY);
        maxY = std::max(maxY, p.innerY);
    }
    a1 = (maxY - minY) / 2;
    a2 = (maxX - minX) / 2;
}
} // namespace

CMatrix::CMatrix(int rows, int columns)
    : m_data(std::size_t(rows) * std::size_t(columns), 0.0)
    , m_rows(rows)
    , m_columns(columns)
{
}

void CMatrix::clear()
{
    std::fill(m_data.begin(), m_data.end(), 0.0);
}

// Adds up the products of the six terms over the points, which makes S symmetric. The point (2, 3)
// has the terms 4, 6, 9, 2, 3, 1 and adds 4 × 6 = 24 to S(0, 1).
void fillEllipseScatterMat(CMatrix& S, const CountourPoint* contour, int n)
{
    S.clear();
    for (int p = 0; p < n; ++p) {
        const double x = contour[p].innerX;
        const double y = contour[p].innerY;
        const double d[N] = {x * x, x * y, y * y, x, y, 1};
        for (int i = 0; i < N; ++i) {
            for (int j = 0; j < N; ++j)
                S(i, j) += d[i] * d[j];
        }
    }
}

// Cholesky factorisation, A = L · Lᵀ. It works in place: the factor overwrites A below the
// diagonal while p collects its diagonal, so A is no longer symmetric afterwards. For the rows (4,
// 2) and (2, 5), p is 2, the entry below it 2 / 2 = 1, and the last one √(5 - 1) = 2.
void choldc(CMatrix& A, CMatrix& L)
{
    const int n = A.rows();
    std::vector<double> p(std::size_t(n), 0.0);
    for (int i = 0; i < n; ++i) {
        for (int j = i; j < n; ++j) {
            double s = A(i, j);
            for (int k = i - 1; k >= 0; --k)
                s -= A(i, k) * A(j, k);
            if (i == j) {
                if (s > 0)
                    p[std::size_t(i)] = std::sqrt(s);
            } else {
                A(j, i) = s / p[std::size_t(i)];
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            L(j, i) = A(j, i);
            L(i, j) = 0;
        }
        L(i, i) = p[std::size_t(i)];
    }
}

// Works on A and the unit matrix side by side; the steps that turn the left half into the unit
// matrix turn the right half into the inverse. B is written only at the end, so it may be the same
// matrix as A.
int inverse(const CMatrix& A, CMatrix& B, int n)
{
    CMatrix work(n, 2 * n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            work(i, j) = A(i, j);
        work(i, n + i) = 1;
    }
    // Takes the largest entry left in the column as pivot, which avoids dividing by a zero on the
    // diagonal and limits rounding errors.
    for (int k = 0; k < n; ++k) {
        int pivot = k;
        double best = std::fabs(work(k, k));
        for (int i = k + 1; i < n; ++i) {
            if (std::fabs(work(i, k)) > best) {
                best = std::fabs(work(i, k));
                pivot = i;
            }
        }
        // Written so that a NaN pivot counts as singular too.
        if (!(best >= std::numeric_limits<double>::epsilon()))
            return -1;
        if (pivot != k) {
            for (int j = 0; j < 2 * n; ++j)
                std::swap(work(k, j), work(pivot, j));
        }
        const double divisor = work(k, k);
        for (int j = 0; j < 2 * n; ++j)
            work(k, j) /= divisor;
        // Clears the column above the pivot as well as below it, so no back substitution is
        // needed.
        for (int i = 0; i < n; ++i) {
            if (i == k)
                continue;
            const double factor = work(i, k);
            for (int j = 0; j < 2 * n; ++j)
                work(i, j) -= factor * work(k, j);
        }
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            B(i, j) = work(i, n + j);
    }
    return 0;
}

void AperB(const CMatrix& A, const CMatrix& B, CMatrix& C)
{
    C.clear();
    for (int i = 0; i < A.rows(); ++i) {
        for (int j = 0; j < B.columns(); ++j) {
            for (int k = 0; k < A.columns(); ++k)
                C(i, j) += A(i, k) * B(k, j);
        }
    }
}

// A times the transpose of B: both need the same number of columns.
void AperB_T(const CMatrix& A, const CMatrix& B, CMatrix& C)
{
    C.clear();
    for (int i = 0; i < A.rows(); ++i) {
        for (int j = 0; j < B.rows(); ++j) {
            for (int k = 0; k < A.columns(); ++k)
                C(i, j) += A(i, k) * B(j, k);
        }
    }
}

// The transpose of A times B: both need the same number of rows.
void A_TperB(const CMatrix& A, const CMatrix& B, CMatrix& C)
{
    C.clear();
    for (int i = 0; i < A.columns(); ++i) {
        for (int j = 0; j < B.columns(); ++j) {
            for (int k = 0; k < A.rows(); ++k)
                C(i, j) += A(k, i) * B(k, j);
        }
    }
}

// Turns a pair of entries into c·g - s·h and s·g + c·h, written with tau = s / (1 + c) to lose
// less to rounding. With c = 0.6 and s = 0.8, tau is 0.5 and the pair (1, 0) becomes (0.6, 0.8).
void ROTATE(CMatrix& M, int i, int j, int k, int l, double tau, double s)
{
    const double g = M(i, j);
    const double h = M(k, l);
    M(i, j) = g - s * (h + g * tau);
    M(k, l) = h + s * (g - h * tau);
}

// Cyclic Jacobi method: each rotation zeroes one entry above the diagonal and is collected in V.
// Only the upper triangle is read, and it is destroyed; the eigenvalues build up in d while A's
// own diagonal stays as it was.
void jacobi(CMatrix& A, int n, std::vector<double>& d, CMatrix& V)
{
    d.assign(std::size_t(n), 0.0);
    std::vector<double> b(std::size_t(n), 0.0);
    std::vector<double> z(std::size_t(n), 0.0);
    V.clear();
    for (int i = 0; i < n; ++i) {
        V(i, i) = 1;
        b[std::size_t(i)] = d[std::size_t(i)] = A(i, i);
    }
    for (int sweep = 0; sweep < MaxSweeps; ++sweep) {
        double sm = 0;
        for (int i = 0; i < n - 1; ++i) {
            for (int j = i + 1; j < n; ++j)
                sm += std::fabs(A(i, j));
        }
        if (sm == 0)
            return;
        // The first four sweeps rotate only the larger entries: a sum of 18 with n = 6 gives a
        // threshold of 0.2 × 18 / 36 = 0.1.
        const double threshold = sweep < 4 ? 0.2 * sm / (n * n) : 0.0;
        for (int i = 0; i < n - 1; ++i) {
            for (int j = i + 1; j < n; ++j) {
                double& di = d[std::size_t(i)];
                double& dj = d[std::size_t(j)];
                const double g = 100 * std::fabs(A(i, j));
                // In later sweeps an entry too small to alter either eigenvalue, even a
                // hundredfold, is simply set to zero. That lets the sum above reach exactly 0.
                if (sweep > 4 && std::fabs(di) + g == std::fabs(di)
                    && std::fabs(dj) + g == std::fabs(dj)) {
                    A(i, j) = 0;
                } else if (std::fabs(A(i, j)) > threshold) {
                    double h = dj - di;
                    double t;
                    // With so large a difference theta squared could overflow, so t takes its
                    // limit, 1 / (2 · theta).
                    if (std::fabs(h) + g == std::fabs(h)) {
                        t = A(i, j) / h;
                    } else {
                        // The smaller of the two solutions, a turn of at most 45 degrees. For the
                        // rows (2, 1) and (1, 2), theta is 0 and t is 1, and the eigenvalues
                        // become 1 and 3.
                        const double theta = 0.5 * h / A(i, j);
                        t = 1 / (std::fabs(theta) + std::sqrt(1 + theta * theta));
                        if (theta < 0)
                            t = -t;
                    }
                    const double c = 1 / std::sqrt(1 + t * t);
                    const double s = t * c;
                    const double tau = s / (1 + c);
                    h = t * A(i, j);
                    z[std::size_t(i)] -= h;
                    z[std::size_t(j)] += h;
                    di -= h;
                    dj += h;
                    A(i, j) = 0;
                    // Three loops, so that the indices stay above the diagonal.
                    for (int k = 0; k < i; ++k)
                        ROTATE(A, k, i, k, j, tau, s);
                    for (int k = i + 1; k < j; ++k)
                        ROTATE(A, i, k, k, j, tau, s);
                    for (int k = j + 1; k < n; ++k)
                        ROTATE(A, i, k, j, k, tau, s);
                    for (int k = 0; k < n; ++k)
                        ROTATE(V, k, i, k, j, tau, s);
                }
            }
        }
        // The sweep's changes are summed apart in z and added to the values from its start, which
        // keeps rounding errors from piling up in d.
        for (int i = 0; i < n; ++i) {
            b[std::size_t(i)] += z[std::size_t(i)];
            d[std::size_t(i)] = b[std::size_t(i)];
            z[std::size_t(i)] = 0;
        }
    }
}

void calcEllipse(CalcParams& record)
{
    const int n = std::min(record.contourCount, int(record.contour.size()));
    // Fewer than six points can't give the 6 × 6 scatter matrix full rank.
    if (n <= 5)
        return;

    CMatrix S(N, N);
    fillEllipseScatterMat(S, record.contour.data(), n);
    CMatrix C(N, N);
    // For a conic with the coefficients a, b, c this matrix yields b² - 4ac, which is negative for
    // an ellipse.
    C(0, 2) = -2;
    C(1, 1) = 1;
    C(2, 0) = -2;
    CMatrix L(N, N);
    choldc(S, L);
    CMatrix invL(N, N);
    inverse(L, invL, N); // a singular factor leaves invL zero: no ellipse below
    CMatrix temp(N, N);
    CMatrix M(N, N);
    // M = invL · C · invLᵀ is symmetric, as jacobi requires. Its eigenvectors are those of the
    // transformed problem; invLᵀ takes them back to conic coefficients.
    AperB_T(C, invL, temp);
    AperB(invL, temp, M);
    std::vector<double> d;
    CMatrix V(N, N);
    jacobi(M, N, d, V);
    CMatrix sol(N, N);
    A_TperB(invL, V, sol);
    for (int j = 0; j < N; ++j) {
        double norm = 0;
        for (int i = 0; i < N; ++i)
            norm += sol(i, j) * sol(i, j);
        norm = std::sqrt(norm);
        for (int i = 0; i < N; ++i)
            sol(i, j) /= norm;
    }
    // The ellipse belongs to the negative eigenvalue. Others are zero in theory and may come out
    // slightly negative, hence the limit. If several pass, the last one counts.
    int k = 0;
    for (int i = 0; i < N; ++i) {
        if (d[std::size_t(i)] < 0 && std::fabs(d[std::size_t(i)]) > 1e-19)
            k = i;
    }
    const double a = sol(0, k);
    const double b = sol(1, k);
    const double c = sol(2, k);
    const double dd = sol(3, k);
    const double e = sol(4, k);
    const double f = sol(5, k);

    double a1 = 0;
    double a2 = 0;
    double theta = DefaultTheta;
    // Positive for an ellipse. The circle around (10, 20) with radius 5 has a = c = 1, b = 0, dd =
    // -40 / 2 = -20, e = -40 and f = 475: w is 4, cx is 40 / 4 = 10, q is 1 / 25 and both half
    // axes are 5.
    const double w = 4 * a * c - b * b;
    if (w > 0) {
        record.cx = (b * e - 2 * c * dd) / w;
        record.cy = (b * dd - 2 * a * e) / w;
        const double cx = record.cx;
        const double cy = record.cy;
        double phi = 0.5 * std::atan2(b, a - c);
        const double q = 1 / (a * cx * cx + b * cx * cy + c * cy * cy - f);
        const double sn = std::sin(phi);
        const double cs = std::cos(phi);
        a1 = 1 / std::sqrt((a * cs * cs + b * sn * cs + c * sn * sn) * q);
        a2 = 1 / std::sqrt((a * sn * sn - b * sn * cs + c * cs * cs) * q);
        // Axes within about 10 % of each other have no reliable direction, so theta keeps its
        // default: 100 and 95 differ by 5 %.
        if (std::fabs(a1 / a2 - 1) >= 0.1) {
            if (a2 > 1.1 * a1) {
                phi += M_PI / 2;
                std::swap(a1, a2);
            }
            // The limits are 30 degrees either side of the horizontal. Such a direction is turned
            // by 90 degrees and the axes trade places, so axisA may be the shorter one.
            if ((phi > -0.5235987755982988 && phi < 0.5235987755982988)
                || (phi > 2.6179938779914944 && phi < 3.665191429188092)) {
                phi += M_PI / 2;
                std::swap(a1, a2);
            }
            // Half a turn leaves the axis on the same line: 1.6 becomes 4.74.
            if (phi > 0 && phi < M_PI)
                phi += M_PI;
            theta = phi;
        }
    } else {
        // Not an ellipse: the contour's bounding box supplies the axes, and the centre in the
        // record keeps its earlier value.
        boundingBoxAxes(record, a1, a2);
    }
    // An imaginary conic gives no real half axes.
    if (!std::isfinite(a1) || !std::isfinite(a2)) {
        LOG << "Analysis: the ellipse fit gave no real half axes";
        a1 = -1;
        a2 = -1;
    }
    record.axisA = a1;
    record.axisB = a2;
    record.theta = theta;
    // Applies to the axes of the bounding box too. Centre and direction stay as set above.
    if (record.axisA < 3 || record.axisB < 3) {
        record.axisA = -1;
        record.axisB = -1;
    }
}
