! Reference lines of the plot records of elastic, elastic-plastic and user-curve sections,
! written by gfortran from the curves computed here by the published rules of these sections
! (straight lines M = E I phi at phi = 10 i; bilinear curves with d(phi) = Mp / (E I) / 100; user
! curves densified by straight steps). The expected lines of
! tests/section/elastic_curves_test.cpp, elastic_plastic_curves_test.cpp and
! user_curves_test.cpp were produced by this program and pasted in unchanged. To reproduce them:
!
!   gfortran -ffree-line-length-none -o gfortran_section_lines tests/section/gfortran_section_lines.f90
!   ./gfortran_section_lines
!
! (GNU Fortran 12.2.) Each record is printed as a C++ string literal.
program gfortran_section_lines
    implicit none
    character(len=400) :: line
    real(8) :: e, it, ib, phi, m, ei, mp, dphi, eit, m1, m2, ei1, ei2, dm, de
    integer :: i, k

    ! ---- elastic section, US: E = 3000 psi, It = 100 in^4, Ib = 50 in^4, one thrust of 10 kips
    e = 3000d0
    it = 100d0
    ib = 50d0
    print '(A)', '// elastic, US'
    write (line, '(I5,T120,A)') 1, 'Line 3e : Number of axial thrusts for elastic section'
    call emit(line)
    write (line, '(I5,10X,2E15.7,T120,A)') 150, 10d0, ((1500d0 * e * it) / 1000d0) * 1000d0 / 1000d0, &
        'Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section'
    call emit(line)
    do i = 1, 150, 149
        phi = 10d0 * i
        write (line, '(3E15.7,T120,A,I0,A,I0,A,I0)') (phi * e * it) / 1000d0, (e * it) / 1000d0, phi, &
            'Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=', 1, ', AxLd#=', 1, &
            ', CurvPnt#=', i
        call emit(line)
    end do
    write (line, '(I5,10X,2E15.7,T120,A)') 150, 10d0, ((1500d0 * e * ib) / 1000d0) * 1000d0 / 1000d0, &
        'Line 4eb : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at bottom of section'
    call emit(line)
    phi = 10d0
    write (line, '(3E15.7,T120,A,I0,A,I0,A,I0)') (phi * e * ib) / 1000d0, (e * ib) / 1000d0, phi, &
        'Line 5eb : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=', 1, ', AxLd#=', 1, &
        ', CurvPnt#=', 1
    call emit(line)

    ! ---- the same in SI (kPa, m^4, thrust 10 kN): stored unscaled
    print '(A)', '// elastic, SI'
    write (line, '(I5,10X,2E15.7,T120,A)') 150, 10d0, 1500d0 * e * it, &
        'Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section'
    call emit(line)
    phi = 10d0
    write (line, '(3E15.7,T120,A,I0,A,I0,A,I0)') phi * e * ib, e * ib, phi, &
        'Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=', 1, ', AxLd#=', 1, ', CurvPnt#=', 1
    call emit(line)

    ! ---- elastic-plastic section, US: E = 3000 psi, It = 100 in^4, Mp = 500 in-lb, thrust 10 kips
    print '(A)', '// elastic-plastic, US'
    mp = 500d0
    eit = e * it
    dphi = mp / eit / 100d0
    write (line, '(I5,T120,A)') 1, 'Line 3f : Number of axial thrusts for elastic-plastic section'
    call emit(line)
    m = mp * (1d0 + 2d-8 * 50)
    write (line, '(I5,10X,2E15.7,T120,A)') 150, 10d0, ((m / 1000d0) * 1000d0) / 1000d0, &
        'Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top of section'
    call emit(line)
    do i = 1, 100, 99
        phi = i * dphi
        write (line, '(3E15.7,T120,A,I0,A,I0,A,I0)') (phi * eit) / 1000d0, eit / 1000d0, phi, &
            'Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=', 1, ', AxLd#=', 1, &
            ', Pnt#=', i
        call emit(line)
    end do
    do k = 1, 50, 49
        phi = 100d0 * dphi + 20d0 * k * dphi
        m = mp * (1d0 + 2d-8 * k)
        ei = m / phi
        write (line, '(3E15.7,T120,A,I0,A,I0,A,I0)') m / 1000d0, ei / 1000d0, phi, &
            'Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=', 1, ', AxLd#=', 1, &
            ', Pnt#=', 100 + k
        call emit(line)
    end do

    ! ---- the SI bottom label (no blank before the colon), Mp = 500 kN-m, Ib = 50, first point
    print '(A)', '// elastic-plastic, SI bottom'
    dphi = mp / (e * ib) / 100d0
    phi = 1 * dphi
    write (line, '(3E15.7,T120,A,I0,A,I0,A,I0)') phi * (e * ib), e * ib, phi, &
        'Line 5fb: Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=', 1, ', AxLd#=', 1, ', Pnt#=', 1

    call emit(line)

    ! ---- user curve, US: thrust 20000 lbs, points (1e6 in-lb, 2e8 lb-in^2) and (3e6, 1e8)
    print '(A)', '// user curve, US'
    write (line, '(I5,T120,A)') 1, 'Line 3b : Number of axial thrusts for input M-EI section'
    call emit(line)
    write (line, '(I5,10X,2E15.7,T120,A,I0)') 149, 20d0, ((3d6 / 1000d0) * 1000d0) / 1000d0, &
        'Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section ', 1
    call emit(line)
    ! zero point (0, 2e5), then 74 steps to (1e3, 2e5), then 74 steps to (3e3, 1e5)
    m1 = 1d6 / 1000d0
    ei1 = 2d8 / 1000d0
    m2 = 3d6 / 1000d0
    ei2 = 1d8 / 1000d0
    dm = (m2 - m1) / 74
    de = (ei2 - ei1) / 74
    k = 1
    m = m1 + k * dm
    ei = ei1 + k * de
    write (line, '(3E15.7,T120,A,I0,A,I0,A,I0)') m, ei, m / ei, &
        'Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#=', 1, ', AxLd#=', 1, &
        ', CurvPnt#=', 75 + k
    call emit(line)
    write (line, '(3E15.7,T120,A,I0,A,I0,A,I0)') m2, ei2, m2 / ei2, &
        'Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#=', 1, ', AxLd#=', 1, &
        ', CurvPnt#=', 149
    call emit(line)
    print '(A)', '// user curve, SI label'
    write (line, '(3E15.7,T120,A,I0,A,I0,A,I0)') 0d0, 2d8, 0d0, &
        'Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=', 2, ', AxLd#=', 3, &
        ', CurvPnt#=', 1
    call emit(line)

contains

    subroutine emit(text)
        character(len=*), intent(in) :: text
        print '(3A)', '"', trim(text), '",'
    end subroutine emit

end program gfortran_section_lines
