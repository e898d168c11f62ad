! Reference lines of the strand details and of the loss-of-prestress block of a 14 in square
! prestressed pile, written by gfortran with the edit descriptors of the blocks: labels from
! column 1, "= " at column 56 (T56), F10.0 strand constants, I10 and F10.3 strand sizes, the
! geometry table's I4 and F14.3, the F12.3 and F12.7 values of the prestress block. The values
! are computed here by hand from the pile's data: eight strands of 0.153 in^2 (PCI 270, 0.5 in,
! Es = 28000 ksi) on a square of half-side (14 - 0.5)/2 - 2 = 4.75 in, f'c = 6 ksi with
! Ec = 57 sqrt(f'c psi), the PCI rupture stress 4 sqrt(f'c psi), a prestressing force of
! 247.86 kips with a loss of 0.2, elastic strains Pe/(Ac Ec) and -Pe/(As Es) over the net
! concrete area Ac = 196 - 8 x 0.153 and the strand area, the PCI capacities and the estimate
! Mn = 0.37 D As fpu of a square pile. The expected lines of
! tests/section/prestressed_section_test.cpp were produced by this program and pasted in
! unchanged. To reproduce them:
!
!   gfortran -ffree-line-length-none -o gfortran_prestress_lines tests/section/gfortran_prestress_lines.f90
!   ./gfortran_prestress_lines
!
! (GNU Fortran 12.2.) Each line is printed as a C++ string literal.
program gfortran_prestress_lines
    implicit none
    character(len=200) :: line
    real(8) :: a, as, ac, ag, pi_lbs, pe, es, fc, ec, fr, eps0, epscr, epsc, epsps, fpc, fpu
    real(8) :: pn, nu, nt, pcr, mn, x(8), y(8)
    integer :: k

    as = 8d0 * 0.153d0
    ac = 14d0 * 14d0 - as
    ag = ac + as
    pi_lbs = 247860d0
    pe = (1d0 - 0.2d0) * pi_lbs
    es = 28000d0
    fc = 6d0
    fpu = 270d0
    ec = 57d0 * sqrt(1000d0 * fc)
    fr = -0.004d0 * sqrt(1000d0 * fc)
    eps0 = 1.7d0 * fc / ec
    epscr = -(1d0 - sqrt(1d0 + fr / fc)) * eps0
    epsps = -pe / (1000d0 * as * es)
    epsc = pe / (1000d0 * ac * ec)
    fpc = epsc * ec
    pn = (0.85d0 * fc - 0.60d0 * fpc) * ag
    nu = (0.33d0 * fc - 0.27d0 * fpc) * ag
    nt = -as * fpu
    pcr = ac * ec * epscr + as * es * (epscr + epsps)
    mn = 0.37d0 * 14d0 * as * fpu

    write (line, '(A,T56,A)') 'Strand Type', '=    PCI 270'
    call put(line)
    write (line, '(A,T56,"= ",F10.0,1X,A)') 'Yield Stress, fpu', fpu, 'ksi'
    call put(line)
    write (line, '(A,T56,"= ",F10.0,1X,A)') 'Elasticity Modulus, Es', es, 'ksi'
    call put(line)
    write (line, '(A,T56,"= ",I10)') 'Number of Reinforcing Strands', 8
    call put(line)
    write (line, '(A,T56,"= ",F10.3,1X,A)') 'Cross-sectional Area of Single Strand', 0.153d0, 'sq. in.'
    call put(line)
    write (line, '(A,T56,"= ",F10.3,1X,A)') 'Concrete Cover Thickness Over Strands', 2d0, 'in'
    call put(line)
    write (line, '(A,T12,A,T29,"sq. ",A,T43,A,T57,A)') '  No.', 'in', 'in', 'in', 'in'
    call put(line)
    a = (14d0 - 0.5d0) / 2d0 - 2d0
    x = (/ -a, 0d0, a, a, a, 0d0, -a, -a /)
    y = (/ -a, -a, -a, 0d0, a, a, a, 0d0 /)
    do k = 1, 8
        write (line, '(I4,4F14.3)') k, 0.5d0, 0.153d0, x(k), y(k)
        call put(line)
    end do

    write (line, '(A,T56,"= ",F12.3,1X,A)') 'Initial Prestressing Force', pi_lbs / 1000d0, 'kips    '
    call put(line)
    write (line, '(A,T56,"= ",F12.3)') 'Fraction of Loss of Prestress', 0.2d0
    call put(line)
    write (line, '(A,T56,"= ",F12.3,1X,A)') 'Effective Prestressing Force After Losses', pe / 1000d0, 'kips    '
    call put(line)
    write (line, '(A,T56,"= ",F12.3," sq.",A)') 'Area of Concrete, Ac      ', ac, 'in      '
    call put(line)
    write (line, '(A,T56,"= ",F12.3," sq.",A)') 'Area of Steel, As         ', as, 'in      '
    call put(line)
    write (line, '(A,T56,"= ",F12.3,1X,A)') 'Stress in Concrete After Losses, f_pc', fpc, 'ksi'
    call put(line)
    write (line, '(A,T56,"= ",F12.3,1X,A)') 'Stress in Steel After Losses', epsps * es, 'ksi'
    call put(line)
    write (line, '(A,T56,"= ",F12.7)') 'Compressive Strain in Concrete After Losses', epsc
    call put(line)
    write (line, '(A,T56,"= ",F12.7)') 'Tensile Strain in Steel After Losses', epsps
    call put(line)
    write (line, '(A,T56,"= ",F12.3,1X,A)') 'Axial Tension Load for Cracking of Concrete', pcr, 'kips'
    call put(line)
    write (line, '(A,T56,"= ",F12.3,1X,A)') "Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", pn, 'kips    '
    call put(line)
    write (line, '(A,T56,"= ",F12.3,1X,A)') "Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", nu, 'kips    '
    call put(line)
    write (line, '(A,T56,"= ",F12.3,1X,A)') 'Axial Capacity in Tension, Nt = As fpu', nt, 'kips    '
    call put(line)
    write (line, '(A,T56,"= ",F12.3,1X,A)') 'Nom. Moment Capacity, Mn = 0.37 D As fpu', mn, 'in-kip'
    call put(line)

contains

    subroutine put(text)
        character(len=*), intent(in) :: text
        write (*, '(3A)') '"', trim(text), '",'
    end subroutine put

end program gfortran_prestress_lines
