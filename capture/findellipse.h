#pragma once

#include <cstdint>
#include <vector>

struct CalcParams;
struct CountourPoint;

// A dense matrix of doubles, entry (r, c) at r × columns + c, filled with zeros.
class CMatrix
{
public:
    CMatrix(int rows, int columns);

    double& operator()(int r, int c)
    {
        return m_data[std::size_t(r) * std::size_t(m_columns) + std::size_t(c)];
    }
    double operator()(int r, int c) const
    {
        return m_data[std::size_t(r) * std::size_t(m_columns) + std::size_t(c)];
    }
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    std::uint64_t count() const { return m_data.size(); }
    void clear();

private:
    std::vector<double> m_data;
    int m_rows;
    int m_columns;
};

// Fits an ellipse to the inner contour of the record (direct least squares) and writes its
// centre, half axes and direction; both half axes are -1 when the fit gives no usable ellipse.
// Nothing changes for 5 or fewer contour points.
void calcEllipse(CalcParams& record);

// The steps of the fit.
void fillEllipseScatterMat(CMatrix& S, const CountourPoint* contour, int n);
void choldc(CMatrix& A, CMatrix& L);
// Gauss-Jordan inverse of the n × n matrix A into B; -1 (B unchanged) when A is singular.
int inverse(const CMatrix& A, CMatrix& B, int n);
void AperB(const CMatrix& A, const CMatrix& B, CMatrix& C);
void AperB_T(const CMatrix& A, const CMatrix& B, CMatrix& C);
void A_TperB(const CMatrix& A, const CMatrix& B, CMatrix& C);
// Eigenvalues (unsorted) and eigenvectors (columns of V) of the symmetric n × n matrix A.
void jacobi(CMatrix& A, int n, std::vector<double>& d, CMatrix& V);
void ROTATE(CMatrix& M, int i, int j, int k, int l, double tau, double s);
