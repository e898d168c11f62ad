! Reference values of the cemented silt p-y curve, written by gfortran: the curve of a point of
! a c-phi soil computed afresh from the published equations (the sand wedge and flow of Reese,
! Cox and Koop 1974 for the friction, Matlock's Np for the cohesion, the three curve shapes),
! printed with the edit descriptors of the report block (F12.3, F12.5) and of the printed table
! (the p-y cell rule: 1X,F11.5 above 0.001). The expected strings of cemented_silt_test.cpp are
! its output. To reproduce them:
!
!   gfortran -o /tmp/cemented_silt_reference tests/soil/cemented_silt_reference.f90
!   /tmp/cemented_silt_reference
!
! The point: c = 5 psi, phi = 30 deg, gamma' = 60 pcf, b = 24 in, z = 5 ft below the ground at the
! pile head, static loading, level ground; k = 100 pci (type 1), 30 pci (type 2), 5 pci (type 3).
program cemented_silt_reference
    implicit none
    call point(100d0)
    call point(30d0)
    call point(5d0)
contains

    subroutine point(k)
        real(8), intent(in) :: k
        real(8), parameter :: pi = 3.141592653589793d0
        real(8) :: c, phi, gam, b, z, alpha, beta, K0, Ka, Pst, Psd, Pphi, Np, Puc, A, Pu, Pm
        real(8) :: ym, yu, m, S, n, Cp, kH, yk, Ymu, Yur, y(17), pv(17)
        integer :: j, shape
        c = 5d0
        phi = 30d0 * pi / 180d0
        gam = 60d0 / 1728d0
        b = 24d0
        z = 60d0
        alpha = phi / 2d0
        beta = pi / 4d0 + alpha
        K0 = 0.4d0
        Ka = tan(pi / 4d0 - alpha)**2
        ! wedge and flow (level ground: the wedge's divisor is 1)
        Pst = gam * z * (K0 * z * tan(phi) * sin(beta) / (tan(beta - phi) * cos(alpha)) &
              + tan(beta) / tan(beta - phi) * (b + z * tan(alpha) * tan(beta)) - Ka * b &
              + K0 * z * tan(beta) * (tan(phi) * sin(beta) - tan(alpha)))
        Psd = b * gam * z * (Ka * (tan(beta)**8 - 1d0) + K0 * tan(phi) * tan(beta)**4)
        Pphi = min(Pst, Psd)
        Np = 3d0 + gam * z / c + 0.5d0 * z / b
        Puc = min(c * b * Np, 9d0 * c * b)
        ! Reese's A at x/b = 2.5 (static table)
        A = 1.23d0
        Pu = A * Pphi
        Pm = 1.5d0 * Pphi + Puc
        ym = b / 60d0
        yu = 3d0 * b / 80d0
        m = (Pu - Pm) / (yu - ym)
        S = Pm - m * ym
        n = Pm / (abs(m) * ym)
        Cp = Pm / ym**(1d0 / n)
        kH = k * z
        yk = (Cp / kH)**(n / (n - 1d0))
        Ymu = S / (kH - m)
        Yur = Pu / kH
        if (ym <= Ymu .and. Ymu < yu) then
            shape = 2
            if (Yur >= yu) shape = 3
        else if (Yur >= yu) then
            shape = 3
        else
            shape = 1
        end if
        write (*, '(a, f8.1, a, i2)') 'k = ', k, ' pci, type', shape
        write (*, '(a, 4f12.3)') 'Pst Psd Puc Pu   ', Pst, Psd, Puc, Pu
        write (*, '(a, f12.3, 3f12.5)') 'Pm ym yu (x/B)   ', Pm, ym, yu, z / b
        write (*, '(a, 5f12.5)') 'm n S yk Pk(3)   ', m, n, Cp, yk, kH * yk
        write (*, '(a, f12.3)') 'Pk               ', kH * yk
        write (*, '(a, 3f12.5)') 'Ymu Pmu Yur      ', Ymu, kH * Ymu, Yur
        select case (shape)
        case (1)
            y(1) = 0d0
            y(2) = yk
            do j = 1, 12
                y(j + 2) = yk + j * (ym - yk) / 13d0
            end do
            y(15) = ym
            y(16) = yu
            y(17) = 1.05d0 * yu
        case (2)
            do j = 1, 14
                y(j) = (j - 1) * Ymu / 14d0
            end do
            y(15) = Ymu
            y(16) = yu
            y(17) = 1.05d0 * yu
        case default
            do j = 1, 16
                y(j) = (j - 1) * Yur / 15d0
            end do
            y(17) = 1.05d0 * Yur
        end select
        do j = 1, 17
            select case (shape)
            case (1)
                if (y(j) < yk) then
                    pv(j) = kH * y(j)
                else if (y(j) <= ym) then
                    pv(j) = Cp * y(j)**(1d0 / n)
                else if (y(j) <= yu) then
                    pv(j) = Pm + m * (y(j) - ym)
                else
                    pv(j) = Pu
                end if
            case (2)
                if (y(j) < Ymu) then
                    pv(j) = kH * y(j)
                else if (y(j) < yu) then
                    pv(j) = kH * Ymu + m * (y(j) - Ymu)
                else
                    pv(j) = Pu
                end if
            case default
                if (y(j) < Yur) then
                    pv(j) = kH * y(j)
                else
                    pv(j) = Pu
                end if
            end select
        end do
        do j = 1, 17
            write (*, '(2x, 1x, f11.5, 6x, 1x, f11.5)') y(j), pv(j)
        end do
        do j = 1, 17
            write (*, '(2e15.7)') y(j), pv(j)
        end do
    end subroutine point
end program cemented_silt_reference
